// The dispatcher: the frame every stack function runs in.
#include <array>
#include <cmath>
#include <vector>

#include "engine/a_stack.h"
#include "engine/finite_values.h"
#include "engine/function_table.h"
#include "engine/stack_errors.h"
#include "values/symbolic_compose.h"

namespace {

constexpr const char* kUnknownCodeName = "STACK";
// Argument arrays up to this size live on the call stack; the few functions with more
// arguments, and the whole-stack ones, take theirs from the heap.
constexpr int kInlineArgs = 2;

// Outside [lo, hi] a number is shown in exponent form; zero never is.
bool OutsideRange(double x, double lo, double hi) {
    const double a = std::fabs(x);
    return x != 0.0 && !(a >= lo && a <= hi);
}

}  // namespace

atom AStack::WithExponentForm(atom result) const {
    const double lo = exponentLow_;
    const double hi = exponentHigh_;
    bool outside = false;
    switch (result.GetKind()) {
        case atom::DOUBLE:
            outside = OutsideRange(result.ToDouble(), lo, hi);
            break;
        case atom::COMPLEX: {
            const Complex z = result.ToComplex();
            outside = OutsideRange(z.re, lo, hi) || OutsideRange(z.im, lo, hi);
            break;
        }
        case atom::MEASURE:
            outside = OutsideRange(result.GetMeasure()->Value(), lo, hi);
            break;
        default:
            break;
    }
    // Only the display format changes: the value, its sign and the name stay.
    if (outside) result.SetFormat(atom::FORMAT_EXP);
    return result;
}

bool AStack::Function(int32_t code, int wholeStackCount) {
    ClearError();
    const FunctionRow* row = FunctionRowForCode(code);
    const char* name = row ? row->name.data() : kUnknownCodeName;
    int n = row ? row->argCount : 0;
    if (n == kWholeStack) n = wholeStackCount == kAllCells ? GetCount() : wholeStackCount;
    if (n <= 0) {
        SetError(kStackEmpty, name);
        return false;
    }
    if (GetCount() < n) {
        SetError(kStackNotEnoughArguments, name);
        return false;
    }

    std::array<atom, kInlineArgs> inlineArgs;
    std::vector<atom> manyArgs;
    atom* args = inlineArgs.data();
    if (n > kInlineArgs) {
        manyArgs.resize(static_cast<std::size_t>(n));
        args = manyArgs.data();
    }
    // Argument 1 is the deepest of them, argument n the former top.
    for (int k = n - 1; k >= 0; --k) {
        atom value = Pop();
        if (value.IsNull()) {
            // The null cell is dropped; the arguments above it go back in their places.
            for (int j = k + 1; j < n; ++j)
                Push(std::move(args[j]));
            SetError(kStackNullArgument, name);
            return false;
        }
        args[k] = std::move(value);
    }

    FunctionCall call{*row, *this, args, n};
    atom result;
    int32_t error = kStackUnknownFunction;
    if (row->composes && args[0].IsSymbolic()) {
        // Written out as text, whatever the angle mode: the text is evaluated later.
        result = ComposeFunction(args[0], row->name.data());
        error = kStackOk;
    } else if (row->compute) {
        result = row->compute(call);
        error = call.error;
    }
    // No value is NaN or infinite: such a result is refused like any other invalid one.
    if (error == kStackOk && !result.IsNull() && result.IsValid() && !IsFiniteValue(result)) {
        error = kStackInvalidResult;
    }
    if (error == kStackOk && !result.IsNull() && result.IsValid()) {
        Push(WithExponentForm(std::move(result)));
        ClearError();
        return true;
    }

    // Failure: the stack is as before the call.
    for (int k = 0; k < n; ++k)
        Push(std::move(args[k]));
    if (error == kStackOk) error = result.IsNull() ? row->emptyError : row->invalidError;
    SetError(error, name);
    return false;
}

bool AStack::Execute(const char* name, bool exactCase) {
    const FunctionRow* row = name ? FindFunctionByName(name, exactCase) : nullptr;
    if (!row) {
        // Said in the error text too, so that the caller can show why.
        SetError(kStackUnknownFunction, name ? name : kUnknownCodeName);
        return false;
    }
    return Function(row->code);
}
