#pragma once
// Scripts of key presses for the scripted host (orvelcalc-keys and the screen tests). One
// word is one press or a few:
//   btnAdd, btnF3, ...  an action name: a click on the skin button that gives it, after a
//                       click on Mode 1 or Mode 2 when it is that button's second or third
//                       action; a name no button gives is handed to the action handler
//                       directly, as a menu item would be;
//   key:NN              a keyboard key (Windows virtual-key code), optionally with
//                       modifiers held: key:ctrl+90, key:shift+alt+65;
//   type:TEXT           the clicks that type TEXT on the input line: digits and signs
//                       through their buttons, letters (in capitals) through ALPHA;
//   code:NN             an action code handed to the action handler directly;
//   wait:MS             lets MS milliseconds pass;
//   click:X,Y           a left click at window pixel (X, Y).

#include <string>
#include <string_view>

#include "shell/calc_application.h"
#include "shell/scripted_host.h"

// Queues the events of one word; false, with the reason in error, for a word that cannot
// be read or pressed with this skin (nothing is queued then).
bool QueueScriptWord(std::string_view word, CalcApplication& app, ScriptedHost& host,
                     std::string& error);
