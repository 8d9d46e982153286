#pragma once
// The Qt application the port's unit tests share: one per test process, on the offscreen
// platform so that no display is needed.

#include <QApplication>
#include <cstdlib>

inline QApplication& QtTestApplication() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QApplication(argc, argv);
    }();
    return *application;
}
