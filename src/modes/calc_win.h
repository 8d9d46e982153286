#pragma once
// TCalcWin: a framed window drawn over the LCD, with an optional title (underlined, or in
// inverse video) and the standard buttons OK, CANCL, YES and NO on the soft keys. Menus,
// message boxes and input boxes derive from it.
//
// RunModal returns kWinCancel, kWinOk, kWinYes or kWinNo for the button that closed the
// window (Enter counts as OK), and 0 when it closed otherwise (the program ending).

#include "modes/calc_object.h"

// Buttons (bit set) and the results they give.
inline constexpr int kButtonOk = 1;
inline constexpr int kButtonCancel = 2;
inline constexpr int kButtonYes = 4;
inline constexpr int kButtonNo = 8;
inline constexpr int kWinCancel = 1;
inline constexpr int kWinOk = 2;
inline constexpr int kWinYes = 3;
inline constexpr int kWinNo = 4;

class TCalcWin : public TCalcObject {
public:
    // Centred, width = LCD width - 20, height = text-area height - 20, no title, no
    // shadow, no buttons.
    TCalcWin(ScreenContext* application, TCalcObject* parent);

    void Draw() override;
    // Becomes the parent's child (keeping its soft keys), sets the soft keys of the
    // buttons (F1 YES, F2 NO, F5 CANCL, F6 OK), result 0, repaint.
    void Show() override;
    // Soft keys are mapped; CANCL, OK or Enter, YES and NO set the result and close;
    // btnClose is consumed without effect; anything else is left.
    void HandleKey(ActionCode& code) override;
    // When centred, x and y are ignored and the window is centred in the text area.
    virtual void SetRect(int x, int y, int width, int height);

    void SetCentred(bool centred);
    void SetTitle(const CalcString& title);
    const CalcString& Title() const { return title_; }
    void SetTitleInverted(bool inverted) { titleInverted_ = inverted; }
    void SetShadow(int shadow) { shadow_ = shadow; }
    void SetButtons(int buttons) { buttons_ = buttons; }
    int Buttons() const { return buttons_; }

    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int InnerWidth() const { return innerWidth_; }
    // Small-font height + 7, whether or not there is a title.
    int TitleHeight() const { return titleHeight_; }
    // Height below the title (the whole height without a title).
    int ClientHeight() const { return clientHeight_; }

private:
    int x_ = 0;
    int y_ = 0;
    int width_ = 0;
    int height_ = 0;
    int innerWidth_ = 0;
    int clientHeight_ = 0;
    int titleHeight_ = 0;
    int shadow_ = 0;
    int buttons_ = 0;
    CalcString title_;
    bool titleInverted_ = false;
    bool centred_ = true;
};

// Height of the LCD's text area (between the status row and the soft-key row).
int TextAreaHeight(const LcdDisplay& display);
