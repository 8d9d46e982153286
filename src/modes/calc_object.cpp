/*
 * Implements the screen base: parent and child links that chain transient screens over their
 * opener, six soft-key slots with a saved copy of the parent's keys, and the modal loop.
 * AttachToParent, called from a derived Show, links the child and saves the parent's keys; Close
 * gives them back and unlinks. ForwardToChild routes each code down the chain and lets go of a
 * child that closed. RunModal pumps application events until closed_ is set, so anything that
 * closes the object, whether a key or the program ending, ends its loop.
 */
#include "modes/calc_object.h"

#include "modes/screen_codes.h"
#include "modes/screen_context.h"

namespace {
// Returned for out-of-range indexes so GetSoftKey can always give a reference.
const SoftKey kNoSoftKey;
}

TCalcObject::TCalcObject(ScreenContext* application, TCalcObject* parent)
    : parent_(parent),
      application_(application),
      display_(application ? &application->Display() : nullptr) {}

TCalcObject::~TCalcObject() {
    // Only unlinks while this object is still the parent's child, so a newer child of the same
    // parent stays linked.
    if (parent_ && parent_->child_ == this) parent_->child_ = nullptr;
    // A child outliving this object must not point back at it.
    if (child_ && child_->parent_ == this) child_->parent_ = nullptr;
}

void TCalcObject::Open() {
    // Only the closed flag changes; soft keys and links stay as they are.
    closed_ = false;
}

void TCalcObject::Close() {
    closed_ = true;
    // Keys go back only when AttachToParent saved them and there is a parent.
    RestoreParentSoftKeys();
    if (parent_ && parent_->child_ == this) parent_->child_ = nullptr;
    Invalidate();
}

void TCalcObject::SaveState(xmlnode& /*element*/) const {}

void TCalcObject::LoadState(const xmlnode& /*element*/) {}

void TCalcObject::Beep() {
    if (application_) application_->Tone(kBeepFrequency, kBeepMilliseconds);
}

int TCalcObject::RunModal() {
    modal_ = true;
    Show();
    // Show runs first; with no application, the first pass closes the object, and an object that
    // Show already closed skips the loop entirely.
    while (!closed_) {
        if (!application_ || application_->IsQuitting() || !application_->PumpEvent()) {
            // The program is ending: the loop ends as if the object had been closed.
            Close();
        }
    }
    modal_ = false;
    return result_;
}

void TCalcObject::Paint() {
    Draw();
    // Recursion draws the innermost object last, so it appears on top.
    if (child_) child_->Paint();
}

void TCalcObject::SetSoftKey(int i, const CalcString& label, ActionCode code) {
    if (i < 1 || i > kSoftKeyCount) return;
    softKeys_[static_cast<std::size_t>(i - 1)] = SoftKey{label, code};
    if (display_) display_->SetSoftKeyLabel(i, label);
}

void TCalcObject::ClearSoftKeys() {
    for (int i = 1; i <= kSoftKeyCount; ++i)
        SetSoftKey(i, CalcString(), 0);
}

const SoftKey& TCalcObject::GetSoftKey(int i) const {
    if (i < 1 || i > kSoftKeyCount) return kNoSoftKey;
    return softKeys_[static_cast<std::size_t>(i - 1)];
}

void TCalcObject::SaveParentSoftKeys() {
    for (int i = 1; i <= kSoftKeyCount; ++i) {
        SoftKey& saved = savedSoftKeys_[static_cast<std::size_t>(i - 1)];
        // Labels are taken from what the LCD shows, codes from the parent's slots; this object's
        // own keys are then emptied.
        saved.label = display_ ? display_->SoftKeyLabel(i) : CalcString();
        saved.code = parent_ ? parent_->GetSoftKey(i).code : 0;
        softKeys_[static_cast<std::size_t>(i - 1)] = SoftKey{};
    }
    softKeysSaved_ = true;
}

void TCalcObject::RestoreParentSoftKeys() {
    // After one restore the saved flag is cleared, so a second Close changes nothing.
    if (!softKeysSaved_ || !parent_) return;
    for (int i = 1; i <= kSoftKeyCount; ++i) {
        const SoftKey& saved = savedSoftKeys_[static_cast<std::size_t>(i - 1)];
        parent_->SetSoftKey(i, saved.label, saved.code);
    }
    softKeysSaved_ = false;
}

ActionCode TCalcObject::SoftKeyCode(ActionCode code) const {
    if (!IsSoftKeyCode(code)) return 0;
    // btnF1 maps to slot 0 through code - kCodeF1.
    return softKeys_[static_cast<std::size_t>(code - kCodeF1)].code;
}

void TCalcObject::MapSoftKey(ActionCode& code) const {
    // An empty key maps to 0, which callers treat as consumed.
    if (IsSoftKeyCode(code)) code = SoftKeyCode(code);
}

void TCalcObject::ForwardToChild(ActionCode& code) {
    if (child_) {
        // A local copy is kept because the child's HandleKey may close it, which clears child_, or
        // open another child.
        TCalcObject* child = child_;
        child->HandleKey(code);
        if (child->IsClosed()) {
            // child_ is cleared only if it still points at the child that closed.
            if (child_ == child) child_ = nullptr;
            code = 0;
        }
    } else if (application_ && application_->IsQuitting()) {
        Close();
        code = 0;
    }
}

bool TCalcObject::IsModalChain() const {
    const TCalcObject* object = this;
    // Follows child_ down to the innermost object, whose flag alone decides.
    while (object->child_)
        object = object->child_;
    return object->modal_;
}

TCalcObject* TCalcObject::Innermost() {
    TCalcObject* object = this;
    while (object->child_)
        object = object->child_;
    return object;
}

CalcString TCalcObject::CallerContext() const {
    // A parent's name wins over a stored caller.
    if (parent_) return parent_->Name().Upper();
    return caller_;
}

void TCalcObject::Invalidate() {
    if (application_) application_->Invalidate();
}

void TCalcObject::AttachToParent() {
    if (!parent_) return;
    // Keys are saved only once, so a second Show does not take this object's own labels for the
    // parent's.
    parent_->child_ = this;
    // A second Show must not take this object's own labels for the parent's.
    if (!softKeysSaved_) SaveParentSoftKeys();
}
