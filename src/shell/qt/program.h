#pragma once
// The windowed calculator from start to end: command line, single instance, skin, state,
// window, hot key, notification area, event loop, saved state.

// Returns the process's exit code: 0, 1 (no display; another instance not answering), 2
// (bad command line), 9 (no Skins folder found) or the skin loader's code.
int RunProgram(int argc, char** argv);
