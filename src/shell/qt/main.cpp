// orvelcalc: the windowed calculator on Linux.
#include "shell/qt/program.h"

int main(int argc, char** argv) {
    return RunProgram(argc, argv);
}
