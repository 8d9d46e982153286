#pragma once
// TCalcAlg: the algebraic working mode. The user types an expression on the input line;
// Enter hands it to the interpreter, and the entry and its result go to the top of the
// history that fills the LCD above the line; a line "name = expression" also stores the
// result in the variable (engine/assignment.h). A browse state picks an earlier entry or
// result to ECHO onto the line, COPY to the clipboard or DROP with its pair.
//
// The history alternates results and entries, newest first: index 0 is the latest result,
// index 1 its entry, index 2 the result before, and so on.
//
// Beyond the classic keys: PASTE, ANS (the latest result typed at the cursor) and Undo,
// which takes back the last change to the history or the input line (up to
// kMaxUndoSteps of them).

#include <deque>
#include <vector>

#include "modes/calc_object.h"
#include "modes/undo_list.h"

class Interpreter;
class InputLine;
class xmlnode;
class xmltree;

class TCalcAlg : public TCalcObject {
public:
    static constexpr int kEditState = 0;
    static constexpr int kBrowseState = 1;

    explicit TCalcAlg(ScreenContext* application);

    // Editing state, its soft keys, "ALG" in the status row, every input bit, repaint.
    void Show() override;
    void Draw() override;
    void HandleKey(ActionCode& code) override;

    // Null disables evaluation (Enter is then not consumed).
    void SetInterpreter(Interpreter* interpreter) { interpreter_ = interpreter; }

    int State() const { return state_; }
    int SelectedRow() const { return selected_; }
    int FirstRow() const { return first_; }
    const std::deque<CalcString>& History() const { return history_; }
    // The history string at index ("" outside the history).
    CalcString HistoryItem(int index) const;
    std::size_t UndoSteps() const { return undo_.Count(); }

    // The state tree: an element "Items" under parent with one "Item" per history string,
    // index 0 first. Loading appends the items in document order.
    void SaveState(xmlnode& parent) const override;
    void LoadState(const xmlnode& parent) override;

private:
    // One change taken back by Undo: the line as it was, and the history change as strings
    // added at index and strings removed from there.
    struct UndoStep {
        CalcString line;
        int cursor = 0;
        int index = 0;
        int added = 0;
        std::vector<CalcString> removed;
    };

    void HandleEdit(ActionCode& code);
    void HandleBrowse(ActionCode& code);
    void SetState(int state);
    void Evaluate();
    void ShowError(const CalcString& text, int position);
    bool Paste();
    bool Undo();
    // History changes, each noted in the pending undo step.
    void AddPair(const CalcString& entry, const CalcString& result);
    void RemovePair(int index);
    void ClearHistory();
    int HistoryRows() const;

    InputLine& Line() const;

    Interpreter* interpreter_ = nullptr;
    std::deque<CalcString> history_;
    int selected_ = 0;
    int first_ = 0;
    int state_ = kEditState;
    UndoList<UndoStep> undo_;
    // The step of the key being handled; pushed when the key changed anything.
    UndoStep pending_;
    bool historyChanged_ = false;
};
