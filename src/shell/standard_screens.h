#pragma once
// The long-lived screens every front end installs into CalcApplication after loading the
// skin (their geometry comes from the LCD): the RPN and algebraic working modes. Start
// then makes RPN current; the mode commands switch between them.

class CalcApplication;

void InstallStandardScreens(CalcApplication& app);

// Everything a front end installs: the working modes and the four application screens
// (shell/application_screens.h).
void InstallAllScreens(CalcApplication& app);
