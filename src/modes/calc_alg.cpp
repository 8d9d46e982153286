// TCalcAlg: soft keys, the key handling of the editing and browse states, evaluation,
// PASTE, ANS and Undo.

#include "modes/calc_alg.h"

#include <algorithm>

#include "engine/assignment.h"
#include "engine/interpreter.h"
#include "modes/clipboard_text.h"
#include "modes/input_line.h"
#include "modes/message_box.h"
#include "modes/screen_context.h"
#include "skin/button_action_table.h"

namespace {

// Action codes built from the button names at compile time, compared with each key's code.
constexpr ActionCode kEnter = ActionCodeOf("btnEnter");
constexpr ActionCode kCancel = ActionCodeOf("btnCancel");
constexpr ActionCode kConvert = ActionCodeOf("btnConvert");
constexpr ActionCode kClear = ActionCodeOf("btnClear");
constexpr ActionCode kUp = ActionCodeOf("btnUp");
constexpr ActionCode kDown = ActionCodeOf("btnDown");
constexpr ActionCode kHist = ActionCodeOf("btnHist");
constexpr ActionCode kDrop = ActionCodeOf("btnDrop");
constexpr ActionCode kEcho = ActionCodeOf("btnEcho");
constexpr ActionCode kCopy = ActionCodeOf("btnCopy");
constexpr ActionCode kPaste = ActionCodeOf("btnPaste");
constexpr ActionCode kUndo = ActionCodeOf("btnUndo");
constexpr ActionCode kAns = ActionCodeOf("btnAns");

constexpr const char* kErrorTitle = "*** ERROR ***";

struct SoftKeyRow {
    const char* label;
    ActionCode code;
};
// Soft keys 1 to 6 of the editing state, installed by SetState; the first four have an empty label
// and code 0.
constexpr SoftKeyRow kEditKeys[TCalcObject::kSoftKeyCount] = {
    {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"PASTE", kPaste}, {"CLEAR", kClear},
};
constexpr SoftKeyRow kBrowseKeys[TCalcObject::kSoftKeyCount] = {
    {"", 0}, {"", 0}, {"ECHO", kEcho}, {"DROP", kDrop}, {"COPY", kCopy}, {"CANCL", kCancel},
};

}  // namespace

// Evaluation defaults to the engine's interpreter; without an application interpreter_ stays null
// and Enter is not consumed.
TCalcAlg::TCalcAlg(ScreenContext* application) : TCalcObject(application, nullptr) {
    SetName("CalcALG");
    if (application) interpreter_ = &application->Engine().interpreter;
}

InputLine& TCalcAlg::Line() const {
    return Application()->SharedInputLine();
}

CalcString TCalcAlg::HistoryItem(int index) const {
    if (index < 0 || index >= static_cast<int>(history_.size())) return CalcString();
    return history_[static_cast<std::size_t>(index)];
}

void TCalcAlg::Show() {
    SetState(kEditState);
    if (Display()) Display()->SetStatusText(StatusField::WorkingMode, "ALG");
    if (Application()) Line().SetMask(kInputEverything);
    Invalidate();
}

// Every state change puts the browse highlight back on the newest row and reinstalls all six soft
// keys; menus stay allowed only while editing.
void TCalcAlg::SetState(int state) {
    state_ = state;
    selected_ = 0;
    first_ = 0;
    const SoftKeyRow* keys = state == kBrowseState ? kBrowseKeys : kEditKeys;
    for (int i = 0; i < kSoftKeyCount; ++i)
        SetSoftKey(i + 1, keys[i].label, keys[i].code);
    if (Application()) Application()->SetMenusAllowed(state == kEditState);
}

void TCalcAlg::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    if (code == 0 || HasChild() || !Application()) return;
    MapSoftKey(code);
    if (code == 0) return;
    // Undo is handled before a pending step is made, so taking a change back never becomes a step
    // itself.
    if (code == kUndo) {
        if (Undo()) {
            SetState(kEditState);
            code = 0;
            Invalidate();
        }
        return;
    }
    // Snapshot of the line and cursor before the key; the history fields stay empty unless
    // AddPair, RemovePair or ClearHistory fill them.
    pending_ = UndoStep{Line().Text(), Line().Cursor(), 0, 0, {}};
    historyChanged_ = false;
    if (state_ == kBrowseState) {
        HandleBrowse(code);
    } else {
        HandleEdit(code);
    }
    // A key left unconsumed records no step and repaints nothing.
    if (code != 0) return;
    // A key that only moved the cursor, with text and history unchanged, records no step.
    if (historyChanged_ || !(Line().Text() == pending_.line)) undo_.Push(std::move(pending_));
    Invalidate();
}

void TCalcAlg::HandleEdit(ActionCode& code) {
    // A value with a unit keeps btnConvert for the conversion.
    const bool convert_unit = code == kConvert && Line().Text().Find("_") > 0;
    // The line editor gets each key first; only keys it leaves unconsumed reach the switch.
    if (!convert_unit && Line().HandleKey(code)) {
        code = 0;
        return;
    }
    switch (code) {
        case kEnter:
            // A blank line holds nothing to evaluate: the key beeps instead of an empty box.
            if (!interpreter_ || Line().Text().Trimmed().IsEmpty()) return;
            Evaluate();
            break;
        case kUp:
            // Browsing starts only on an empty line with some history; otherwise the key stays
            // unconsumed.
            if (history_.empty() || !Line().IsEmpty()) return;
            SetState(kBrowseState);
            break;
        case kHist:
            break;
        case kClear:
            // With text on the line the editor has cleared the line already.
            ClearHistory();
            break;
        case kPaste:
            if (!Paste()) return;
            break;
        case kAns:
            if (history_.empty()) return;
            // front() is index 0, the latest result, inserted verbatim at the cursor.
            InsertVerbatim(Line(), history_.front());
            break;
        default:
            return;
    }
    code = 0;
}

void TCalcAlg::HandleBrowse(ActionCode& code) {
    const int count = static_cast<int>(history_.size());
    // Position of the highlighted row in the history: first_ strings scrolled off plus selected_
    // rows down the visible window.
    const int index = first_ + selected_;
    if (index >= count) {
        // The history shrank under the cursor.
        SetState(kEditState);
        return;
    }
    switch (code) {
        case kCancel:
            SetState(kEditState);
            break;
        case kUp:
            // Up walks to older strings, moving the highlight until the last visible row and then
            // scrolling. Example: 4 rows, ten strings, first_ 0, selected_ 3: Up makes first_ 1
            // and the index 4.
            if (index >= count - 1) return;
            if (selected_ < HistoryRows() - 1) {
                ++selected_;
            } else {
                ++first_;
            }
            break;
        case kDown:
            // Down reverses that; at index 0 the key is left unconsumed.
            if (selected_ > 0) {
                --selected_;
            } else if (first_ > 0) {
                --first_;
            } else {
                return;
            }
            break;
        case kEcho:
            Line().SetText(history_[static_cast<std::size_t>(index)]);
            SetState(kEditState);
            break;
        case kDrop:
            // The pair of the highlighted row, whichever of its two rows it is.
            RemovePair(index - index % 2);
            SetState(kEditState);
            break;
        case kCopy:
            Application()->SetClipboardText(history_[static_cast<std::size_t>(index)]);
            SetState(kEditState);
            break;
        default:
            return;
    }
    code = 0;
}

void TCalcAlg::Evaluate() {
    const CalcString entry = Line().Text();
    // "name = expression" evaluates on the engine and stores the value in the variable.
    CalcEngine& engine = Application()->Engine();
    // Assignments run on the engine's interpreter, which need not be interpreter_ after
    // SetInterpreter; anything else falls through to the ordinary parse.
    const AssignmentOutcome outcome = RunAssignment(engine, entry, true);
    switch (outcome.status) {
        case AssignmentStatus::Stored:
            Line().Clear();
            AddPair(entry, outcome.value.Print(Application()->Precision()));
            return;
        case AssignmentStatus::Refused:
            // Refused and failed assignments keep the line so it can be corrected.
            ShowMessage(Application(), outcome.message, kErrorTitle);
            return;
        case AssignmentStatus::Failed:
            ShowError(engine.interpreter.GetErrorMessage(), engine.interpreter.GetErrorPosition());
            return;
        case AssignmentStatus::NotAssignment:
            break;
    }
    // Calculate runs only after a successful parse; on either failure the line stays and the
    // cursor goes to the error.
    if (!interpreter_->Parse(entry) || !interpreter_->Calculate(true)) {
        ShowError(interpreter_->GetErrorMessage(), interpreter_->GetErrorPosition());
        return;
    }
    const CalcString result = interpreter_->GetResult().Print(Application()->Precision());
    // Clearing the line and adding the pair land in the one pending step, so a single Undo brings
    // the entry back and removes its pair.
    Line().Clear();
    AddPair(entry, result);
}

void TCalcAlg::ShowError(const CalcString& text, int position) {
    ShowMessage(Application(), text, kErrorTitle);
    // The position counts characters from 1; the cursor stands on that character.
    const int cursor = position - 1;
    if (cursor >= 0 && cursor <= Line().Length()) Line().SetCursor(cursor);
}

bool TCalcAlg::Paste() {
    // Only the clipboard's first line is pasted; an empty result leaves the key unconsumed.
    const CalcString text = FirstLine(Application()->ClipboardText());
    if (text.IsEmpty()) return false;
    InsertVerbatim(Line(), text);
    return true;
}

bool TCalcAlg::Undo() {
    UndoStep step;
    if (!undo_.Pop(step)) return false;
    const int count = static_cast<int>(history_.size());
    // The clamps keep the erase inside the deque. Example: undoing a DROP at 2 has added 0 and
    // reinserts its two strings at 2; undoing an Enter has index 0 and added 2 and erases the new
    // pair.
    const int index = std::clamp(step.index, 0, count);
    const int added = std::min(step.added, count - index);
    history_.erase(history_.begin() + index, history_.begin() + index + added);
    history_.insert(history_.begin() + index, std::make_move_iterator(step.removed.begin()),
                    std::make_move_iterator(step.removed.end()));
    // Line and cursor return to what they were before the undone key.
    Line().SetText(step.line);
    Line().SetCursor(step.cursor);
    return true;
}

void TCalcAlg::AddPair(const CalcString& entry, const CalcString& result) {
    // Entry first, then result, so the result ends at index 0 and the entry at 1, keeping results
    // on even indices.
    history_.push_front(entry);
    history_.push_front(result);
    pending_.index = 0;
    pending_.added = 2;
    historyChanged_ = true;
}

void TCalcAlg::RemovePair(int index) {
    const int count = static_cast<int>(history_.size());
    if (index < 0 || index >= count) return;
    // n is 1 when index is the last string of the history.
    const int n = std::min(2, count - index);
    pending_.index = index;
    pending_.removed.assign(history_.begin() + index, history_.begin() + index + n);
    history_.erase(history_.begin() + index, history_.begin() + index + n);
    historyChanged_ = true;
}

void TCalcAlg::ClearHistory() {
    if (history_.empty()) return;
    pending_.index = 0;
    // Every string moves into the step, so Undo restores the whole history in order; an empty
    // history notes nothing here.
    pending_.removed.assign(std::make_move_iterator(history_.begin()),
                            std::make_move_iterator(history_.end()));
    history_.clear();
    historyChanged_ = true;
}
