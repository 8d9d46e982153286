#pragma once
// TCalcVarList: the variables screen. It lists the user variables under the title
// "[VARIABLES]" and lets the user add, edit and delete them and pick one: from RPN the
// picked variable is pushed onto the stack, from the algebraic mode its name is inserted
// at the input line's cursor. The application runs it in place of the working mode.
//
// X always exists: it is edited without the name and type questions, keeps a real value
// and cannot be deleted. New names follow the variable-name rule (engine/variable_name.h).

#include "apps/list_cursor.h"
#include "modes/calc_object.h"

class xmlnode;
class ValueList;

class TCalcVarList : public TCalcObject {
public:
    explicit TCalcVarList(ScreenContext* application);

    // Reopens, takes the pick label from the caller, resets the cursor, sets the soft keys
    // (ADD, EDIT, DEL, CANCL, the pick key) and forbids the menus.
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    // The saved state: one "Variable" value record per variable under element (the
    // "Variables" element), in list order.
    void SaveState(xmlnode& element) const override;
    // Adds the variables of element's "Variable" records: X takes its record's real value;
    // any other record whose name breaks the naming rule or is taken is skipped.
    void LoadState(const xmlnode& element) override;

    const ListCursor& Cursor() const { return cursor_; }
    const CalcString& PickLabel() const { return pickLabel_; }

private:
    ValueList& Variables() const;
    // Text rows under the title.
    int ListRows() const;
    void Pick();
    void AddOrEdit(bool edit);
    void Delete();
    void Error(const CalcString& message);

    ListCursor cursor_;
    CalcString pickLabel_ = "SELECT";
};
