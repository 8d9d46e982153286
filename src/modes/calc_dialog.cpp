/*
 * Runs a full-screen form of owned components under an inverted title. The constructor works out
 * the client area from the LCD's status and soft-key rows and sets the shared input line's text
 * aside; the destructor writes that text back. Show links the dialog to its parent, installs its
 * soft keys, presets the cancel result and focuses the first focusable component. HandleKey offers
 * each code first to an open child, then to the soft-key mapping, then to the focused component,
 * and only then handles OK, CANCL, Up and Down itself; focused_ indexes components_ throughout.
 */
#include "modes/calc_dialog.h"

#include "modes/input_line.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"

TCalcDialog::TCalcDialog(ScreenContext* application, TCalcObject* parent, const CalcString& title)
    : TCalcObject(application, parent), title_(title) {
    SetName("CalcDlg");
    if (LcdDisplay* lcd = Display()) {
        // The client area starts one pixel below the status row and ends where the soft-key row
        // begins.
        clientTop_ = lcd->UpRowSize() + 1;
        clientRight_ = lcd->Width();
        clientBottom_ = lcd->Height() - lcd->DownRowSize();
    }
    if (application) {
        InputLine& line = application->SharedInputLine();
        savedLine_ = line.Text();
        // The saved text is written back only in the destructor, not in Close, so the line stays
        // empty for as long as the dialog object exists.
        line.Clear();
    }
}

TCalcDialog::~TCalcDialog() {
    if (ScreenContext* application = Application()) {
        InputLine& line = application->SharedInputLine();
        line.SetText(savedLine_);
    }
}

TCalcComponent* TCalcDialog::AddComponent(std::unique_ptr<TCalcComponent> component) {
    components_.push_back(std::move(component));
    return components_.back().get();
}

TCalcComponent* TCalcDialog::Component(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

void TCalcDialog::Show() {
    AttachToParent();
    ClearSoftKeys();
    SetSoftKey(1, "EDIT", ActionCodeOf("btnEdit"));
    SetSoftKey(2, "SELCT", kCodeSelect);
    SetSoftKey(5, "CANCL", kCodeCancel);
    SetSoftKey(6, "OK", kCodeOk);
    // A dialog closed any way other than OK, including RunModal closing it as the program ends,
    // therefore returns kDialogCancel.
    SetResult(kDialogCancel);
    for (int i = 0; i < ComponentCount(); ++i) {
        if (Component(i)->IsFocusable()) {
            FocusComponent(i);
            break;
        }
    }
    Invalidate();
}

void TCalcDialog::FocusComponent(int index) {
    TCalcComponent* component = Component(index);
    if (!component || !component->IsFocusable()) return;
    // Component(-1) is null, so the first focus has nothing to unfocus.
    if (TCalcComponent* old = Component(focused_)) old->Unfocus();
    focused_ = index;
    component->Focus();
    Invalidate();
}

void TCalcDialog::MoveFocus(int step) {
    const int count = ComponentCount();
    if (count == 0) return;
    // With nothing focused, the start sits just outside the list so the first step lands on index
    // 0 going forward or count - 1 going backward.
    int index = focused_ < 0 ? (step > 0 ? -1 : count) : focused_;
    for (int visited = 0; visited < count; ++visited) {
        // The double modulo keeps negative steps in range: index 0, step -1, count 4 gives (-1 % 4
        // + 4) % 4 = 3.
        index = ((index + step) % count + count) % count;
        if (Component(index)->IsFocusable()) {
            FocusComponent(index);
            return;
        }
    }
}

void TCalcDialog::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    // clientRight_ and clientBottom_ are one past the last pixel, so the corners passed are the
    // last column and row inside the area.
    lcd->FillArea(LcdRect{clientLeft_, clientTop_, clientRight_ - 1, clientBottom_ - 1});
    const LcdFont& small = lcd->Font(LcdFontId::Small);
    const int top = lcd->UpRowSize();
    // The title is centred in pixels: width 128, a 10-character title and 6-pixel cells give x =
    // (128 - 60) / 2 = 34.
    lcd->TextAtPixel((lcd->Width() - title_.Length() * small.CellWidth()) / 2, top + 2, title_,
                     LcdFontId::Small);
    lcd->InvertArea(LcdRect{0, top + 1, lcd->Width() - 1, top + small.CellHeight() + 1});
    for (const auto& component : components_)
        component->Draw();
}

void TCalcDialog::HandleKey(ActionCode& code) {
    ForwardToChild(code);
    // While a child stays open, codes it left unconsumed go no further here.
    if (code == 0 || HasChild()) return;
    MapSoftKey(code);
    if (code == 0) return;
    TCalcComponent* focused = Component(focused_);
    // btnClose is never offered to the focused component, and the switch has no case for it, so it
    // always leaves unconsumed.
    if (code != ActionCodeOf("btnClose") && focused && focused->IsFocusable()) {
        focused->HandleKey(code);
        if (code == 0) {
            Invalidate();
            return;
        }
    }
    switch (code) {
        case kCodeOk:
            SetResult(kDialogOk);
            Close();
            break;
        case kCodeCancel:
            SetResult(kDialogCancel);
            Close();
            break;
        case ActionCodeOf("btnUp"):
            MoveFocus(-1);
            break;
        case ActionCodeOf("btnDown"):
            MoveFocus(1);
            break;
        // Unknown codes return with code unchanged, so the caller sees them as not consumed.
        default:
            return;
    }
    code = 0;
    Invalidate();
}

void TCalcDialog::TypeChar(char c) {
    // With no focus (focused_ is -1), the character is dropped.
    if (TCalcComponent* focused = Component(focused_)) focused->TypeChar(c);
}
