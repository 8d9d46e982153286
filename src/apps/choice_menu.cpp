#include "apps/choice_menu.h"

#include <algorithm>

#include "modes/calc_win.h"
#include "modes/screen_codes.h"
#include "modes/screen_context.h"
#include "modes/scroll_bar.h"
#include "skin/button_action_table.h"

namespace {

constexpr int kScrollBarWidth = 5;

class ChoiceList : public TCalcWin {
public:
    ChoiceList(ScreenContext* application, TCalcObject* parent, const CalcString& title,
               const std::vector<ChoiceItem>& items, int selected)
        : TCalcWin(application, parent), items_(items), bar_(Display()) {
        SetTitle(title);
        SetTitleInverted(true);
        SetShadow(2);
        SetButtons(kButtonOk | kButtonCancel);
        Layout();
        if (selected >= 0 && selected < Count()) {
            selected_ = selected;
            if (selected_ >= visible_) first_ = std::min(selected_, Count() - visible_);
        }
    }

    void Draw() override {
        TCalcWin::Draw();
        LcdDisplay* lcd = Display();
        if (!lcd) return;
        const int sh = lcd->Font(LcdFontId::Small).CellHeight();
        const int row_height = sh + 2;
        const int top = Y() + sh + 7;
        bar_.SetRect(X() + Width() - 7, Y() + sh + 6, kScrollBarWidth, row_height * visible_ - 1);
        bar_.SetRange(0, Count());
        bar_.SetPage(visible_);
        bar_.SetPosition(first_);
        const int bar = bar_.Draw() ? kScrollBarWidth : 0;
        for (int k = 0; k < visible_ && first_ + k < Count(); ++k) {
            const int y = top + k * row_height;
            lcd->TextAtPixel(X() + 3, y, items_[static_cast<std::size_t>(first_ + k)].label,
                             LcdFontId::Small);
            if (first_ + k == selected_) {
                lcd->InvertArea(LcdRect{X() + 2, y, X() + Width() - bar - 4, y + sh - 1});
            }
        }
    }

    void HandleKey(ActionCode& code) override {
        MapSoftKey(code);
        if (code == kCodeCancel) {
            Finish(0);
        } else if (code == kCodeOk || code == ActionCodeOf("btnEnter")) {
            Finish(Count() > 0 ? items_[static_cast<std::size_t>(selected_)].code : 0);
        } else if (code == ActionCodeOf("btnDown")) {
            Step(1);
        } else if (code == ActionCodeOf("btnUp")) {
            Step(-1);
        } else {
            return;
        }
        code = 0;
    }

private:
    int Count() const { return static_cast<int>(items_.size()); }

    void Layout() {
        LcdDisplay* lcd = Display();
        if (!lcd) return;
        const int title_height = Title().IsEmpty() ? 0 : TitleHeight();
        const int available = TextAreaHeight(*lcd) - title_height;
        const int row_height = lcd->Font(LcdFontId::Small).CellHeight() + 2;
        visible_ =
            Count() * row_height < available ? Count() : std::max(available / row_height - 1, 1);
        SetRect(0, 0, lcd->Width() - 20, title_height + visible_ * row_height);
    }

    void Step(int step) {
        if (Count() == 0) return;
        selected_ = (selected_ + step + Count()) % Count();
        if (selected_ >= first_ + visible_) first_ = selected_ - visible_ + 1;
        if (selected_ < first_) first_ = selected_;
        Invalidate();
    }

    void Finish(int result) {
        SetResult(result);
        Close();
    }

    std::vector<ChoiceItem> items_;
    ScrollBar bar_;
    int first_ = 0;
    int selected_ = 0;
    int visible_ = 0;
};

}  // namespace

ActionCode RunChoiceMenu(ScreenContext& application, const CalcString& title,
                         const std::vector<ChoiceItem>& items, int selected) {
    TCalcObject* current = application.CurrentScreen();
    ChoiceList menu(&application, current ? current->Innermost() : nullptr, title, items, selected);
    if (!current) application.SetCurrentScreen(&menu);
    const ActionCode code = menu.RunModal();
    if (!current && application.CurrentScreen() == &menu) application.SetCurrentScreen(nullptr);
    return code;
}
