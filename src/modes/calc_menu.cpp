/*
 * Lays out, draws and drives a scrolling pick list inside a TCalcWin frame. Layout derives
 * visibleRows_ from the text area and title height, resizes the window and moves firstVisible_ so
 * that selected_ lies within the shown rows; AddItem and Show both call it, so the window follows
 * the item list. HandleKey closes with a result, moves the highlight through Step, or jumps to an
 * item by the first character of the pressed button. Draw places the scroll bar from
 * firstVisible_, visibleRows_ and the item count at each paint and narrows the labels when the bar
 * is drawn.
 */
#include "modes/calc_menu.h"

#include <algorithm>

#include "modes/screen_codes.h"
#include "modes/screen_context.h"

namespace {

// Pixel width of the bar; Draw takes it off the highlight band only when the bar is actually
// drawn.
constexpr int kScrollBarWidth = 5;

}  // namespace

TCalcMenu::TCalcMenu(ScreenContext* application, TCalcObject* parent)
    : TCalcWin(application, parent), bar_(Display()) {
    SetTitle("*** MENU ***");
    SetShadow(2);
    SetButtons(kButtonOk | kButtonCancel);
    SetTitleInverted(true);
}

int TCalcMenu::RowHeight() const {
    // Two pixels more than a small-font cell; 0 without a display.
    return Display() ? Display()->Font(LcdFontId::Small).CellHeight() + 2 : 0;
}

int TCalcMenu::ListTop() const {
    // Below the title band; a title-less menu starts just inside its frame.
    return Title().IsEmpty() ? Y() + 1 : Y() + TitleHeight();
}

void TCalcMenu::AddItem(const CalcString& label, ActionCode code) {
    items_.push_back(MenuItem{label, code});
    Layout();
}

void TCalcMenu::Layout() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    // The title band's height is subtracted from the text area before rows are counted.
    const int title = Title().IsEmpty() ? 0 : TitleHeight();
    const int available = TextAreaHeight(*lcd) - title;
    const int row = RowHeight();
    const int count = ItemCount();
    // The test is strict: with 40 pixels available and 8-pixel rows, 4 items (32) all show, while
    // 5 items (40) give 40 / 8 - 1 = 4 rows and a scroll bar; the max keeps one row for any
    // non-empty list.
    if (count * row < available) {
        visibleRows_ = count;
    } else {
        // At least the highlighted row, whatever the skin's LCD size.
        visibleRows_ = std::max(available / row - 1, count > 0 ? 1 : 0);
    }
    SetRect(0, 0, lcd->Width() - 20, title + visibleRows_ * row);
    // The highlight stays in view after the list changed.
    firstVisible_ = std::clamp(firstVisible_, 0, std::max(count - visibleRows_, 0));
    // After clamping firstVisible_ to the last full page, these two steps pull the highlighted row
    // back into the shown rows from either side.
    if (selected_ < firstVisible_) firstVisible_ = selected_;
    if (visibleRows_ > 0 && selected_ >= firstVisible_ + visibleRows_)
        firstVisible_ = selected_ - visibleRows_ + 1;
}

void TCalcMenu::SetSelection(int index) {
    if (index < 0 || index >= ItemCount()) return;
    selected_ = index;
    // Moving down puts the index on the top row unless that would run past the end: 10 items, 4
    // rows, index 8 gives min(8, 6) = 6, showing rows 6 to 9.
    if (firstVisible_ < index) firstVisible_ = std::min(index, ItemCount() - visibleRows_);
    if (index < firstVisible_) firstVisible_ = index;
    // Keeps the top row from going negative, for example while visibleRows_ is still larger than
    // the item count.
    firstVisible_ = std::max(firstVisible_, 0);
    Invalidate();
}

void TCalcMenu::Show() {
    Layout();
    TCalcWin::Show();
}

void TCalcMenu::Step(int step) {
    const int count = ItemCount();
    if (count == 0) return;
    // Adding count first lets step -1 from item 0 wrap to the last item; step +1 from the last
    // item wraps to 0, and the second test then scrolls back to the top.
    selected_ = (selected_ + step + count) % count;
    if (selected_ >= firstVisible_ + visibleRows_) firstVisible_ = selected_ - visibleRows_ + 1;
    if (selected_ < firstVisible_) firstVisible_ = selected_;
}

char TCalcMenu::ButtonCharacter(ActionCode code) const {
    if (!Application()) return 0;
    const ButtonSet& buttons = Application()->Buttons();
    // A button bound directly to the code wins; otherwise the button whose character produces this
    // code in ALPHA mode is searched for.
    if (const SkinButton* button = buttons.ByAction(code)) return static_cast<char>(button->chr);
    // A letter or digit typed in ALPHA mode comes from the button carrying that character.
    for (int i = 0; i < buttons.Count(); ++i) {
        const SkinButton& button = buttons.At(i);
        if (AlphaCharCode(button.chr) == code) return static_cast<char>(button.chr);
    }
    return 0;
}

void TCalcMenu::HandleKey(ActionCode& code) {
    MapSoftKey(code);
    if (code == 0) return;
    if (code == kCodeCancel) {
        SetResult(0);
        Close();
    } else if (code == kCodeOk || code == ActionCodeOf("btnEnter")) {
        // On an empty list the result is 0, the same as a cancel.
        SetResult(selected_ < ItemCount() ? Item(selected_).code : 0);
        Close();
    } else if (code == ActionCodeOf("btnDown")) {
        Step(1);
    } else if (code == ActionCodeOf("btnUp")) {
        Step(-1);
    } else {
        const char c = ButtonCharacter(code);
        int found = -1;
        for (int i = 0; c != 0 && i < ItemCount(); ++i) {
            const CalcString& label = Item(i).label;
            // At(1) is the first character, as Sub(1, n) takes the first n; the match is exact, so
            // case counts.
            if (!label.IsEmpty() && label.At(1) == c) {
                found = i;
                break;
            }
        }
        // Not consumed: the application beeps.
        if (found < 0) return;
        selected_ = found;
        // The matched item becomes the top row unless it lies within the last page.
        firstVisible_ = std::max(std::min(found, ItemCount() - visibleRows_), 0);
    }
    code = 0;
    Invalidate();
}

void TCalcMenu::PlaceScrollBar() {
    LcdDisplay* lcd = Display();
    const int sh = lcd->Font(LcdFontId::Small).CellHeight();
    const int top = Title().IsEmpty() ? ListTop() : Y() + sh + 6;
    bar_.SetDisplay(lcd);
    bar_.SetOrientation(ScrollBar::kVertical);
    // The bar sits 7 pixels in from the window's right edge and is one pixel shorter than the
    // shown rows.
    bar_.SetRect(X() + Width() - 7, top, kScrollBarWidth, RowHeight() * visibleRows_ - 1);
    // The range counts every item, so one hidden item already shows the bar.
    bar_.SetRange(0, ItemCount());
    bar_.SetPage(visibleRows_);
    bar_.SetPosition(firstVisible_);
}

void TCalcMenu::Draw() {
    LcdDisplay* lcd = Display();
    if (!lcd) return;
    TCalcWin::Draw();
    PlaceScrollBar();
    // Labels are narrowed only when the bar reports that it was drawn, that is, when some item is
    // hidden.
    const int bar = bar_.Draw() ? kScrollBarWidth : 0;
    const LcdFont& small = lcd->Font(LcdFontId::Small);
    const int left = X() + 3;
    // Worked through: X 10, Width 108 and the bar shown give bandRight 10 + 108 - 5 - 4 = 109;
    // from left 13 that is 97 pixels, or 16 six-pixel characters.
    const int bandRight = X() + Width() - bar - 4;
    // Labels stop at the highlight band's edge, clear of the scroll bar and the frame.
    const int fits = small.CellWidth() > 0 ? (bandRight - left + 1) / small.CellWidth() : 0;
    const int top = ListTop();
    for (int r = 0; r < visibleRows_; ++r) {
        const int i = firstVisible_ + r;
        if (i >= ItemCount()) break;
        const int y = top + r * RowHeight();
        const CalcString& label = Item(i).label;
        // Longer labels are cut to their first fits characters.
        lcd->TextAtPixel(left, y, label.Length() > fits ? label.Sub(1, fits) : label,
                         LcdFontId::Small);
        // The highlight covers one small-font cell height from X + 2 to bandRight; the row's two
        // extra pixels stay uninverted.
        if (i == selected_)
            lcd->InvertArea(LcdRect{X() + 2, y, bandRight, y + small.CellHeight() - 1});
    }
}
