#pragma once
// The four application screens (constants library, variables list, TVM solver, unit
// converter) made and installed in their slots, for the ports, orvelcalc-keys and the
// tests. Call after the skin is loaded (the screens take their geometry from the LCD).

class CalcApplication;

void InstallApplicationScreens(CalcApplication& app);
