// TCalcRPN: soft keys, the key handling of the entry and browse states, pushing texts,
// STO, COPY, PASTE and Undo.

#include "modes/calc_rpn.h"

#include <algorithm>

#include "engine/a_stack.h"
#include "lists/value_list.h"
#include "lists/variable_store.h"
#include "modes/clipboard_text.h"
#include "modes/input_box.h"
#include "modes/input_line.h"
#include "modes/message_box.h"
#include "modes/rpn_operation_table.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "skin/button_action_table.h"
#include "values/value_text.h"

namespace {

constexpr ActionCode kEnter = ActionCodeOf("btnEnter");
constexpr ActionCode kCancel = ActionCodeOf("btnCancel");
constexpr ActionCode kConvert = ActionCodeOf("btnConvert");
constexpr ActionCode kBackSpace = ActionCodeOf("btnBackSpace");
constexpr ActionCode kEex = ActionCodeOf("btnEex");
constexpr ActionCode kPi = ActionCodeOf("btnPi");
constexpr ActionCode kComplexI = ActionCodeOf("btnComplexI");
constexpr ActionCode kClear = ActionCodeOf("btnClear");
constexpr ActionCode kNeg = ActionCodeOf("btnNeg");
constexpr ActionCode kSto = ActionCodeOf("btnSto");
constexpr ActionCode kUp = ActionCodeOf("btnUp");
constexpr ActionCode kDown = ActionCodeOf("btnDown");
constexpr ActionCode kHist = ActionCodeOf("btnHist");
constexpr ActionCode kDrop = ActionCodeOf("btnDrop");
constexpr ActionCode kEcho = ActionCodeOf("btnEcho");
constexpr ActionCode kSwap = ActionCodeOf("btnSwap");
constexpr ActionCode kToTop = ActionCodeOf("btn2Top");
constexpr ActionCode kCopy = ActionCodeOf("btnCopy");
constexpr ActionCode kPaste = ActionCodeOf("btnPaste");
constexpr ActionCode kUndo = ActionCodeOf("btnUndo");

constexpr const char* kErrorTitle = "*** ERROR ***";
// Glyph 16 (an arrow) before "TOP".
constexpr const char* kToTopLabel = "\x10TOP";

// The entry state's and the browse state's soft keys, F1..F6.
struct SoftKeyRow {
    const char* label;
    ActionCode code;
};
constexpr SoftKeyRow kEntryKeys[TCalcObject::kSoftKeyCount] = {
    {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"PASTE", kPaste}, {"CLEAR", kClear},
};
constexpr SoftKeyRow kBrowseKeys[TCalcObject::kSoftKeyCount] = {
    {kToTopLabel, kToTop}, {"SWAP", kSwap}, {"ECHO", kEcho},
    {"DROP", kDrop},       {"COPY", kCopy}, {"CANCL", kCancel},
};

// The application screens whose pick is pushed onto the stack.
constexpr ActionCode kPickingScreenCodes[] = {
    ActionCodeOf("btnConstants"),
    ActionCodeOf("btnVar"),
    ActionCodeOf("btnFinance"),
    kCodeUnitConverter,
};

bool OpensPickingScreen(ActionCode code) {
    for (ActionCode c : kPickingScreenCodes) {
        if (c == code) return true;
    }
    return false;
}

bool Quoted(const CalcString& text, char quote) {
    const int n = text.Length();
    return n >= 1 && text.At(1) == quote && text.At(n) == quote;
}

// ValueFromText falls back to an expression holding any text it cannot read; such a
// fallback (an expression not written in single quotes) is no value of its own.
bool ReadAsValue(const atom& value, const CalcString& text) {
    if (value.IsNull()) return false;
    return value.GetKind() != atom::EXPRSS || Quoted(text.Trimmed(), '\'');
}

bool SameCells(const std::deque<atom>& cells, const AStack& stack) {
    const int count = stack.GetCount();
    if (static_cast<int>(cells.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        // cells run from the deepest level; depth 0 is the top.
        if (!cells[static_cast<std::size_t>(i)].Identical(stack.At(count - 1 - i))) return false;
    }
    return true;
}

}  // namespace

TCalcRPN::TCalcRPN(ScreenContext* application) : TCalcObject(application, nullptr) {
    SetName("CalcRPN");
    if (application) stack_ = &application->Engine().stack;
}

InputLine& TCalcRPN::Line() const {
    return Application()->SharedInputLine();
}

void TCalcRPN::Show() {
    SetState(kEntryState);
    if (Display()) Display()->SetStatusText(StatusField::WorkingMode, "RPN");
    if (Application()) Line().SetMask(kInputWorkingMode);
    Invalidate();
}

void TCalcRPN::SetState(int state) {
    state_ = state;
    selected_ = 0;
    first_ = 0;
    const SoftKeyRow* keys = state == kBrowseState ? kBrowseKeys : kEntryKeys;
    for (int i = 0; i < kSoftKeyCount; ++i)
        SetSoftKey(i + 1, keys[i].label, keys[i].code);
    if (Application()) Application()->SetMenusAllowed(state == kEntryState);
}

bool TCalcRPN::InTextMode() const {
    const CalcString& text = Line().Text();
    if (text.IsEmpty()) return false;
    return Quoted(text, '"') || Quoted(text, '\'') || text.Find("_") > 0 || text.Find(" ") > 0;
}

void TCalcRPN::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    if (code == 0 || HasChild() || !stack_) return;
    if (state_ == kBrowseState) {
        HandleBrowse(code);
    } else {
        HandleEntry(code);
    }
    if (code == 0) Invalidate();
}

void TCalcRPN::HandleEntry(ActionCode& code) {
    MapSoftKey(code);
    if (code == 0) return;
    // Undo and PASTE work while a text is typed as well.
    if (code == kUndo) {
        if (Undo()) code = 0;
        return;
    }
    if (code == kPaste) {
        if (Paste()) code = 0;
        return;
    }
    if (InTextMode() && code != kEnter && code != kCancel &&
        !(code == kConvert && Line().Text().Find("_") > 0)) {
        // Operator keys type their signs into a string, an expression or a measure.
        Line().HandleKey(code);
        code = 0;
        return;
    }
    switch (code) {
        case kEnter:
            if (Line().IsEmpty()) {
                ChangeStack([this] {
                    if (!stack_->IsEmpty()) stack_->Push(stack_->At(0));
                    return true;
                });
            } else {
                ChangeStack([this] { return PushEntry(); });
            }
            code = 0;
            return;
        case kBackSpace:
            if (Line().IsEmpty()) {
                ChangeStack([this] {
                    if (stack_->Drop(0)) return true;
                    ShowError(stack_->GetErrorText());
                    return false;
                });
            } else {
                Line().DeleteBefore();
            }
            code = 0;
            return;
        case kEex:
            if (Line().Text().Find("E") == 0) Line().Insert("E");
            code = 0;
            return;
        case kPi:
        case kComplexI: {
            // What is typed goes first, so that it is not lost.
            const CalcString name = code == kPi ? "Pi" : "i";
            ChangeStack([this, &name] { return PushEntry() && PushText(name); });
            code = 0;
            return;
        }
        case kClear:
            ChangeStack([this] {
                stack_->Clear();
                return true;
            });
            code = 0;
            return;
        case kNeg:
            if (Line().Text().Find("E") > 0) {
                Line().ChangeSign();
                code = 0;
                return;
            }
            break;  // negates level 1 through the operation table
        case kSto:
            // What is typed is what gets stored: it goes onto the stack first.
            if (ChangeStack([this] { return PushEntry(); })) Store(0);
            code = 0;
            return;
        case kUp:
        case kHist:
            if (!stack_->IsEmpty()) {
                SetState(kBrowseState);
                code = 0;
            }
            return;
        default:
            break;
    }
    if (OpensPickingScreen(code)) {
        // The screen pushes its pick on top of what is typed, as any other command would;
        // a text that cannot be pushed keeps the screen closed.
        if (!ChangeStack([this] { return PushEntry(); })) code = 0;
        return;
    }
    if (const RpnOperationRow* row = RpnOperationOf(code)) {
        RunOperation(row->function);
        code = 0;
        return;
    }
    if (Line().HandleKey(code)) code = 0;
}

void TCalcRPN::HandleBrowse(ActionCode& code) {
    MapSoftKey(code);
    if (code == 0) return;
    const int depth = stack_->GetCount();
    if (depth == 0) {
        // The stack emptied under the cursor (the other mode shares it).
        SetState(kEntryState);
        HandleEntry(code);
        return;
    }
    selected_ = std::clamp(selected_, 0, depth - 1);
    switch (code) {
        case kCancel:
            SetState(kEntryState);
            break;
        case kUp:
            if (selected_ >= depth - 1) return;
            ++selected_;
            KeepSelectionShown();
            break;
        case kDown:
            if (selected_ <= 0) return;
            --selected_;
            KeepSelectionShown();
            break;
        case kDrop: {
            const int level = selected_;
            ChangeStack([this, level] { return stack_->Drop(level); });
            SetState(kEntryState);
            break;
        }
        case kEcho:
            Line().SetText(LevelText(selected_));
            SetState(kEntryState);
            break;
        case kSwap:
            // On the deepest level there is nothing below to swap with.
            if (selected_ < depth - 1) {
                const int level = selected_;
                ChangeStack([this, level] { return stack_->Swap(level, level + 1); });
                SetState(kEntryState);
            }
            break;
        case kToTop:
            if (selected_ > 0) {
                const int level = selected_;
                ChangeStack([this, level] { return stack_->ToTop(level); });
                SetState(kEntryState);
            }
            break;
        case kSto:
            if (Store(selected_)) SetState(kEntryState);
            break;
        case kCopy:
            Application()->SetClipboardText(LevelText(selected_));
            SetState(kEntryState);
            break;
        case kUndo:
            if (!Undo()) return;
            SetState(kEntryState);
            break;
        default:
            return;
    }
    code = 0;
}

template <class Change>
bool TCalcRPN::ChangeStack(Change change) {
    UndoStep step{stack_->SnapshotCells(), Line().Text()};
    const bool ok = change();
    if (!SameCells(step.cells, *stack_)) undo_.Push(std::move(step));
    return ok;
}

bool TCalcRPN::Undo() {
    UndoStep step;
    if (!undo_.Pop(step)) return false;
    stack_->RestoreCells(std::move(step.cells));
    // The text the undone change took from the entry line comes back, unless something
    // new is typed there.
    if (Line().IsEmpty()) Line().SetText(step.entry);
    return true;
}

bool TCalcRPN::PushText(const CalcString& text) {
    const CalcString word = text.Trimmed();
    if (word.IsEmpty()) return true;
    if (const ValueList* constants = stack_->GetConstants()) {
        const int i = constants->Find(word);
        if (i >= 0) {
            stack_->Push(constants->At(i));
            return true;
        }
    }
    if (const ValueList* variables = stack_->GetVariables()) {
        const int i = variables->Find(word);
        if (i >= 0) {
            stack_->Push(variables->At(i));
            return true;
        }
    }
    if (AStack::FindFunction(word.c_str(), false) < 0) {
        atom value = ValueFromText(word);
        if (ReadAsValue(value, word)) {
            stack_->Push(std::move(value));
            return true;
        }
    }
    // A function name, or words such as "3 4 +": a line of RPN input. A line that fails
    // part-way leaves nothing of itself behind.
    std::deque<atom> before = stack_->SnapshotCells();
    if (stack_->ProcessLine(word, false)) return true;
    const CalcString error = stack_->GetErrorText();
    stack_->RestoreCells(std::move(before));
    ShowError(error);
    return false;
}

bool TCalcRPN::PushEntry() {
    if (Line().IsEmpty()) return true;
    const CalcString text = Line().Text();
    if (!PushText(text)) return false;
    Line().Clear();
    return true;
}

void TCalcRPN::RunOperation(int32_t function) {
    ChangeStack([this, function] {
        if (!PushEntry()) return false;
        if (stack_->Function(function)) return true;
        ShowError(stack_->GetErrorText());
        return false;
    });
}

bool TCalcRPN::Paste() {
    const CalcString text = FirstLine(Application()->ClipboardText());
    if (text.Trimmed().IsEmpty()) return false;
    if (Line().IsEmpty()) {
        // A value text goes straight onto the stack; names and anything else are typed,
        // so that a pasted function name is not run unseen.
        atom value = ValueFromText(text.Trimmed());
        if (ReadAsValue(value, text) && value.GetKind() != atom::SYMBOL) {
            ChangeStack([this, &value] {
                stack_->Push(std::move(value));
                return true;
            });
            return true;
        }
    }
    InsertVerbatim(Line(), text);
    return true;
}

bool TCalcRPN::Store(int level) {
    bool confirmed = false;
    ValueList* variables = stack_->GetVariables();
    if (!variables) {
        ShowError("(STO): No assigned variables!");
    } else if (stack_->IsEmpty()) {
        ShowError("(STO): Empty stack!");
    } else {
        TInputBox box(Application(), this);
        box.SetPrompt("Store to variable");
        box.SetMask(kInputLetters);
        box.SetButtons(kButtonOk | kButtonCancel);
        if (box.RunModal() == kWinOk) {
            confirmed = true;
            const CalcString name = box.GetText();
            const atom& value = stack_->At(level);
            // X holds only real numbers; an empty name names nothing.
            const bool allowed = !name.IsEmpty() && (name != kVariableX || value.IsReal());
            if (allowed && level < stack_->GetCount()) {
                const int i = variables->Find(name);
                if (i < 0) {
                    variables->Add(atom(value), name.c_str());
                } else {
                    variables->Replace(i, atom(value), name.c_str());
                }
            }
        }
    }
    Application()->SetCurrentScreen(this);
    return confirmed;
}

void TCalcRPN::ShowError(const CalcString& text) {
    ShowMessage(Application(), text, kErrorTitle);
}

CalcString TCalcRPN::LevelText(int level) const {
    return stack_->At(level).Print(stack_->GetPrecision());
}

bool TCalcRPN::SaveBinary(std::vector<uint8_t>& out) const {
    return stack_ && stack_->SaveStackBytes(out);
}

bool TCalcRPN::LoadBinary(std::span<const uint8_t> bytes) {
    if (!stack_) return false;
    return ChangeStack([this, bytes] { return stack_->LoadStackBytes(bytes); });
}
