#pragma once
// ScreenContext: what a screen object needs from the application that owns it. The screens
// live below the shell, so they reach the application only through this interface;
// CalcApplication (shell/calc_application.h) implements it, and a test may implement it
// with a fake.
//
// Everything runs on the one user-interface thread. None of these calls may be made from a
// drawing routine (Draw) except Display().

#include "engine/calc_engine.h"
#include "lcd/lcd_display.h"
#include "skin/action_code.h"
#include "skin/button_set.h"
#include "support/calc_string.h"

class TCalcObject;
class InputLine;

class ScreenContext {
public:
    virtual ~ScreenContext() = default;

    // The LCD every screen draws on.
    virtual LcdDisplay& Display() = 0;
    // The input line the working modes share (and that dialogs save and give back).
    virtual InputLine& SharedInputLine() = 0;
    // The engine: stack, interpreter, variables and constants.
    virtual CalcEngine& Engine() = 0;
    // The skin's buttons (a menu selects an item by the character of the key pressed).
    virtual const ButtonSet& Buttons() const = 0;

    // A tone of the given frequency and length; returns at once (the port plays it).
    virtual void Tone(int frequency, int milliseconds) = 0;
    // Asks for a repaint: the current screen draws itself (children last) on a cleared LCD
    // and the window image is composed. Screens call this instead of painting themselves.
    virtual void Invalidate() = 0;

    // Waits for one event and dispatches it; keys reach the action handler and through it
    // the current screen and its children. False when no event will come any more (the
    // program is ending): the modal loop that asked must end as if it had been closed.
    virtual bool PumpEvent() = 0;
    // True once the program is ending; modal loops end at their next turn.
    virtual bool IsQuitting() const = 0;

    // The screen that receives every action code (null before start and after close).
    virtual TCalcObject* CurrentScreen() const = 0;
    // Makes another screen current; the caller then calls its Show.
    virtual void SetCurrentScreen(TCalcObject* screen) = 0;
    // The action handler: the code goes to the current screen and, unconsumed, to the
    // application commands, exactly as a key press would. Menus hand their chosen codes
    // back through it.
    virtual void HandleAction(ActionCode& code) = 0;

    // The working modes say whether the menu-opening commands may run (false while they
    // browse).
    virtual void SetMenusAllowed(bool allowed) = 0;
    virtual bool MenusAllowed() const = 0;

    // The application's display precision (decimal places) and the current working mode
    // name ("RPN", "ALG", or "?" before a mode is chosen).
    virtual int Precision() const = 0;
    virtual const CalcString& ModeName() const = 0;

    // Clipboard text in the calculator's single-byte characters: the host's UTF-8 is
    // converted, and characters the LCD font cannot show are dropped (line breaks stay).
    virtual CalcString ClipboardText() = 0;
    virtual void SetClipboardText(const CalcString& text) = 0;
};
