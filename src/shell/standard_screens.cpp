/*
 * Creates the RPN and algebraic screens, each given a pointer back to the application, and
 * installs them in their slots; InstallAllScreens then adds the application screens.
 */
#include "shell/standard_screens.h"

#include <memory>

#include "modes/calc_alg.h"
#include "modes/calc_rpn.h"
#include "shell/application_screens.h"
#include "shell/calc_application.h"

void InstallStandardScreens(CalcApplication& app) {
    app.InstallScreen(ScreenSlot::Rpn, std::make_unique<TCalcRPN>(&app));
    app.InstallScreen(ScreenSlot::Alg, std::make_unique<TCalcAlg>(&app));
}

void InstallAllScreens(CalcApplication& app) {
    InstallStandardScreens(app);
    InstallApplicationScreens(app);
}
