// CalcApplication: the commands that open menus (the menu table, the catalogue, the units
// menus) and RND, which rounds to the display precision in either working mode.

#include <string>

#include "engine/function_table.h"
#include "modes/menu_runner.h"
#include "modes/message_box.h"
#include "shell/calc_application.h"

bool CalcApplication::CommandMenu(ActionCode code) {
    const MenuRow* row = MenuForCode(code);
    if (!row) return false;
    menuChoice_ = RunTableMenu(*this, *row);
    return true;
}

bool CalcApplication::CommandCatalog() {
    menuChoice_ = RunCatalog(*this, catalogSelection_);
    return true;
}

bool CalcApplication::CommandUnitsMenus() {
    RunUnitsMenus(*this);
    return true;
}

// RND: on the algebraic line the call is typed with the precision already filled in and
// the cursor where the number goes ("ROUND(|;5)"); in RPN a number being typed is entered
// first, as an operation key would, and level 1 is rounded. False (a beep) while the
// working mode is current.
bool CalcApplication::CommandRound() {
    if (!current_) return false;
    const FunctionRow& row = *FunctionRowForCode(FunctionCodeOf("Round"));
    if (modeName_ == "ALG") {
        const CalcString call = CalcString(row.name).Upper() + "(";
        const int start = inputLine_.Cursor();
        inputLine_.Insert((call + ";" + CalcString::FromInteger(Precision()) + ")").view());
        inputLine_.SetCursor(start + call.Length());
        Invalidate();
        return true;
    }
    if (modeName_ != "RPN") return false;
    if (!inputLine_.IsEmpty()) {
        // The working mode enters the typed text with its own rules (and reports a failure).
        ActionCode enter = ActionCodeOf("btnEnter");
        current_->HandleKey(enter);
        if (!inputLine_.IsEmpty()) return true;
    }
    AStack& stack = engine_.stack;
    auto before = stack.SnapshotCells();
    stack.Push(atom(static_cast<int32_t>(Precision())));
    if (!stack.Function(row.code)) {
        const CalcString message = stack.GetErrorText();
        stack.RestoreCells(std::move(before));
        ShowMessage(this, message, "*** ERROR ***");
    }
    Invalidate();
    return true;
}
