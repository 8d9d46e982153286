/*
 * Stores the cells in a deque whose back is the top and maps depths to indices through IndexOf, so
 * every read and command checks bounds the same way. Each failing command sets the shared error
 * code and text, and each command that changes the stack clears them. No-op cases, depth 0 for
 * ToTop and equal depths for Swap, return false and leave the previous error in place. A precision
 * change recomputes the exponent bounds used to judge typed values and results.
 */
#include "engine/a_stack.h"

#include <cmath>

#include "engine/function_table.h"
#include "engine/stack_errors.h"

// A capacity below 1 is raised to 1, so a push can always make room by discarding the deepest
// cell.
AStack::AStack(int capacity) : capacity_(capacity < 1 ? 1 : capacity) {
    SetPrecision(kDefaultPrecision);
}

void AStack::SetSettings(const EngineSettings& settings) {
    settings_ = settings;
    SetPrecision(settings.precision);
}

void AStack::SetPrecision(int precision) {
    settings_.precision = precision;
    // Built by repeated division and multiplication, so that the bounds are exactly the
    // doubles the display rules are written against (10^-6 so made lies above 0.000001).
    exponentLow_ = 1.0;
    exponentHigh_ = 1.0;
    // Beyond 400 steps the bounds are 0 and infinity already.
    for (int i = 0; i < precision && i < 400; ++i) {
        // Precision 3 gives bounds 0.001 and 1000; a precision of 0 or below leaves both bounds at
        // 1.
        exponentLow_ /= 10.0;
        exponentHigh_ *= 10.0;
    }
}

const atom& AStack::EmptyCell() {
    return atom::Empty();
}

void AStack::Push(const atom& value) {
    Push(atom(value));
}

void AStack::Push(atom&& value) {
    // A full stack gives up its deepest cell: the newest values are the ones in use.
    if (GetCount() >= capacity_) cells_.pop_front();
    cells_.push_back(std::move(value));
}

atom AStack::TypedValue(atom value) const {
    return WithExponentForm(std::move(value));
}

atom AStack::Pop() {
    if (cells_.empty()) return atom();
    atom top = std::move(cells_.back());
    cells_.pop_back();
    return top;
}

int AStack::IndexOf(int depth) const {
    if (depth < 0 || depth >= GetCount()) return -1;
    // Depth 0 maps to the last index: with 3 cells, depth 0 is index 2 and depth 2 is index 0.
    return GetCount() - 1 - depth;
}

atom AStack::Peek(int depth) const {
    return At(depth);
}

const atom& AStack::At(int depth) const {
    const int index = IndexOf(depth);
    // Returning the static empty cell lets At hand out a reference even for a missing depth, with
    // no temporary involved.
    return index < 0 ? EmptyCell() : cells_[static_cast<std::size_t>(index)];
}

void AStack::SetError(int32_t code, const char* name) {
    errorCode_ = code;
    // The text is built once from the command name and code and then kept until the next error or
    // clear.
    errorText_ = StackErrorText(name, code);
}

void AStack::ClearError() {
    errorCode_ = kStackOk;
    errorText_.Clear();
}

bool AStack::Drop(int depth) {
    if (IsEmpty()) {
        SetError(kStackEmpty, "DROP");
        return false;
    }
    const int index = IndexOf(depth);
    if (index < 0) {
        SetError(kStackIndexOutOfBounds, "DROP");
        return false;
    }
    cells_.erase(cells_.begin() + index);
    ClearError();
    return true;
}

bool AStack::ToTop(int depth) {
    if (IsEmpty()) {
        SetError(kStackEmpty, "2TOP");
        return false;
    }
    // The range is tested here rather than through IndexOf, so that depth 0 can be treated as a
    // no-op once the bounds pass.
    if (depth < 0 || depth >= GetCount()) {
        SetError(kStackIndexOutOfBounds, "2TOP");
        return false;
    }
    if (depth == 0) return false;  // nothing to roll; not an error
    const int index = IndexOf(depth);
    atom cell = std::move(cells_[static_cast<std::size_t>(index)]);
    // Erasing and then appending keeps the order of the cells in between: on 1 2 3 with 3 on top,
    // depth 2 gives 2 3 1.
    cells_.erase(cells_.begin() + index);
    cells_.push_back(std::move(cell));
    ClearError();
    return true;
}

bool AStack::Swap(int a, int b) {
    if (IsEmpty()) {
        SetError(kStackEmpty, "SWAP");
        return false;
    }
    const int ia = IndexOf(a);
    const int ib = IndexOf(b);
    if (ia < 0 || ib < 0) {
        SetError(kStackIndexOutOfBounds, "SWAP");
        return false;
    }
    if (ia == ib) return false;  // nothing to exchange; not an error
    std::swap(cells_[static_cast<std::size_t>(ia)], cells_[static_cast<std::size_t>(ib)]);
    ClearError();
    return true;
}

bool AStack::Duplicate() {
    if (IsEmpty()) {
        SetError(kStackEmpty, "DUP");
        return false;
    }
    // The copy is made before Push runs, so a full stack can discard its deepest cell, even the
    // top itself at capacity 1, without losing the copy.
    Push(atom(cells_.back()));
    ClearError();
    return true;
}

bool AStack::RollToTop() {
    if (IsEmpty()) {
        SetError(kStackEmpty, "2TOP");
        return false;
    }
    const atom& level = cells_.back();
    const double n = level.ToDouble();
    // Both checks run before anything is removed, so a refused level leaves the stack unchanged.
    if (!level.IsReal() || n != std::trunc(n)) {
        SetError(kStackInvalidArguments, "2TOP");
        return false;
    }
    // n counts the levels below the level number itself, so with 4 cells n may be 1 to 3.
    if (n < 1.0 || n > GetCount() - 1) {
        SetError(kStackIndexOutOfBounds, "2TOP");
        return false;
    }
    cells_.pop_back();
    // Once n is popped, level n is at depth n - 1; n = 1 is already on top, so nothing moves.
    if (n > 1.0) ToTop(static_cast<int>(n) - 1);
    ClearError();
    return true;
}

void AStack::Clear() {
    cells_.clear();
    ClearError();
}

void AStack::RestoreCells(std::deque<atom> cells) {
    cells_ = std::move(cells);
    // Restored cells beyond the capacity lose their deepest ones, as pushes would.
    while (GetCount() > capacity_)
        cells_.pop_front();
}

int AStack::FindFunction(const char* name, bool exactCase) {
    return FindFunctionRow(name, exactCase);
}

int AStack::GetArgCount(int32_t code) {
    const FunctionRow* row = FunctionRowForCode(code);
    // An unknown code counts as 0 arguments rather than failing.
    return row ? row->argCount : 0;
}
