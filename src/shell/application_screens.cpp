/*
 * Creates the four application screens, each given the application as its context, and installs
 * each in its own slot, replacing any screen installed there before.
 */
#include "shell/application_screens.h"

#include <memory>

#include "apps/calc_const_lib.h"
#include "apps/calc_tvm.h"
#include "apps/calc_unit_conv.h"
#include "apps/calc_var_list.h"
#include "shell/calc_application.h"

void InstallApplicationScreens(CalcApplication& app) {
    app.InstallScreen(ScreenSlot::ConstantsLibrary, std::make_unique<TCalcConstLib>(&app));
    app.InstallScreen(ScreenSlot::VariablesList, std::make_unique<TCalcVarList>(&app));
    app.InstallScreen(ScreenSlot::TvmSolver, std::make_unique<TCalcTVM>(&app));
    app.InstallScreen(ScreenSlot::UnitConverter, std::make_unique<TCalcUnitConv>(&app));
}
