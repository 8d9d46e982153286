#pragma once
// TCalcObject: the base of everything drawn on the LCD (working modes, application
// screens, menus, dialogs, message boxes). A screen
// - draws itself on the LCD (Draw), never its child: Paint draws the object and then its
//   child chain, so a box opened over a working mode appears on top of it;
// - owns the labels and codes of the six soft keys under the LCD;
// - receives action codes one at a time through HandleKey and sets the code to 0 when it
//   consumes it; a screen with a child open hands every code to the child first
//   (ForwardToChild) and does nothing else with it.
//
// Long-lived screens (the working modes, the application screens) have no parent; the
// application makes one of them current and calls its Show. Transient screens (menus,
// dialogs, boxes) are made by the code that needs them with the screen they open over as
// parent; Show makes them that parent's child and keeps the parent's soft keys, RunModal
// runs the event loop until they close, and Close gives the soft keys back. A transient is
// destroyed by the code that made it, after RunModal returns.
//
// To write a screen: derive, set the name in the constructor (SetName), implement Draw,
// Show (set the soft keys, then Invalidate) and HandleKey (start with ForwardToChild and
// stop when it consumed the code or a child is still open; map F1..F6 with MapSoftKey).

#include <array>

#include "lcd/lcd_display.h"
#include "skin/action_code.h"
#include "support/calc_string.h"

class ScreenContext;
class xmlnode;

// One soft key under the LCD: its label and the code it produces (0 for an empty key).
struct SoftKey {
    CalcString label;
    ActionCode code = 0;
};

class TCalcObject {
public:
    static constexpr int kSoftKeyCount = 6;
    // Tone of a rejected key.
    static constexpr int kBeepFrequency = 1500;
    static constexpr int kBeepMilliseconds = 30;

    // application may be null (the object then draws nothing and its modal loop ends at
    // once); parent is the screen this one opens over, null for long-lived screens.
    TCalcObject(ScreenContext* application, TCalcObject* parent);
    // Leaves the parent without a dangling child pointer.
    virtual ~TCalcObject();

    TCalcObject(const TCalcObject&) = delete;
    TCalcObject& operator=(const TCalcObject&) = delete;

    // Makes a closed object usable again.
    virtual void Open();
    // Marks the object closed, gives the parent its soft keys back and stops being the
    // parent's child.
    virtual void Close();
    // Paints the object's own content on the LCD (never the child's).
    virtual void Draw() = 0;
    // Makes the object active: soft keys, indicators, then a repaint.
    virtual void Show() = 0;
    // The rejected-key tone (1500 Hz, 30 ms).
    virtual void Beep();
    // One action code; set code to 0 when consumed.
    virtual void HandleKey(ActionCode& code) = 0;
    // Sets modal, calls Show, then dispatches events until the object is closed or the
    // program ends (which closes it too); clears modal and returns the result.
    virtual int RunModal();

    // --- Saved state ---
    // The application saves and restores each long-lived screen through this pair, with
    // the screen's own element of the state document: "RPN" for the RPN screen, "Algebra"
    // for the algebraic screen, "TVM" for the TVM solver, "UnitConverter" for the unit
    // converter (shell/saved_state.h holds that table). Screens without state keep the
    // defaults, which do nothing.
    //
    // SaveState: called once when the program ends, with the element empty; add children
    // with element.AddChildElement, and write values with WriteValueRecord
    // (engine/value_element.h; the RPN stack writes Stack with one Atom per entry, deepest
    // first) and real registers with RealRecordText (values/value_record_text.h), so that
    // they read back exactly. Must not draw or run a loop.
    //
    // LoadState: called once at start, after every screen is installed and before the first
    // paint, only when the state file had the element. The element comes from a file that
    // may be old, damaged or hostile: every child may be missing, repeated or malformed,
    // and nothing may be trusted (counts, sizes, indexes). Keep what reads, skip the rest,
    // never fail. Must not draw or run a loop.
    virtual void SaveState(xmlnode& element) const;
    virtual void LoadState(const xmlnode& element);

    // Draw followed by the child chain's Paint: what the application calls on the current
    // screen at every paint.
    void Paint();

    // --- Soft keys ---
    // Key i in 1..6 (others ignored): stores label and code and shows the label on the LCD.
    void SetSoftKey(int i, const CalcString& label, ActionCode code);
    void ClearSoftKeys();
    const SoftKey& GetSoftKey(int i) const;
    // Copies the labels the LCD shows and the parent's codes, then clears this object's
    // keys; RestoreParentSoftKeys writes them back into the parent and onto the LCD.
    void SaveParentSoftKeys();
    void RestoreParentSoftKeys();
    bool SoftKeysSaved() const { return softKeysSaved_; }
    // The code stored in soft key btnF1..btnF6, 0 for an empty key or any other code.
    ActionCode SoftKeyCode(ActionCode code) const;
    // Replaces btnF1..btnF6 by its key's code; other codes stay.
    void MapSoftKey(ActionCode& code) const;

    // --- Children ---
    // Gives the code to the child first; a child that closed is let go and the code counts
    // as consumed. Without a child, a program that is ending closes this object.
    void ForwardToChild(ActionCode& code);
    // The modal flag of the innermost object of the child chain.
    bool IsModalChain() const;
    // The innermost object of the child chain (this object when it has no child).
    TCalcObject* Innermost();
    TCalcObject* Child() const { return child_; }
    bool HasChild() const { return child_ != nullptr; }
    void SetChild(TCalcObject* child) { child_ = child; }
    TCalcObject* Parent() const { return parent_; }

    // --- State ---
    bool IsClosed() const { return closed_; }
    bool IsModal() const { return modal_; }
    int Result() const { return result_; }
    void SetResult(int result) { result_ = result; }
    const CalcString& Name() const { return name_; }
    void SetName(const CalcString& name) { name_ = name; }
    // The name of the screen that opened this one, in capitals.
    void SetCaller(const CalcString& name) { caller_ = name.Upper(); }
    // The parent's name in capitals, else the stored caller (for example "CALCRPN").
    CalcString CallerContext() const;

    ScreenContext* Application() const { return application_; }
    LcdDisplay* Display() const { return display_; }
    // Asks the application for a repaint (nothing without one).
    void Invalidate();

protected:
    // Becomes the parent's child and keeps the parent's soft keys (the start of a
    // transient's Show); nothing without a parent.
    void AttachToParent();

private:
    bool closed_ = false;
    std::array<SoftKey, kSoftKeyCount> softKeys_;
    std::array<SoftKey, kSoftKeyCount> savedSoftKeys_;
    bool softKeysSaved_ = false;
    CalcString name_ = "CalcObject";
    bool modal_ = false;
    TCalcObject* child_ = nullptr;
    TCalcObject* parent_ = nullptr;
    ScreenContext* application_ = nullptr;
    LcdDisplay* display_ = nullptr;
    CalcString caller_;
    int result_ = 0;
};
