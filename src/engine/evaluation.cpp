// Evaluation: the token tree walked in post-order onto the stack.
#include <vector>

#include "engine/a_stack.h"
#include "engine/interpreter.h"
#include "engine/interpreter_errors.h"
#include "engine/token_kind.h"
#include "lists/value_list.h"
#include "numtext/number_read.h"
#include "units/measure.h"
#include "values/value_text.h"

namespace {

CalcString Printed(const atom& value) {
    return value.Print(-1);
}

}  // namespace

bool Interpreter::Calculate(bool pop) {
    if (!stack_ || tree_.IsEmpty() || errorCode_ != kInterpreterOk) return false;
    if (Walk() && !stack_->IsEmpty()) {
        Trace("Calculation OK!");
        result_ = pop ? stack_->Pop() : stack_->Peek(0);
        if (Tracing()) Trace("Result is [" + Printed(result_) + "]...");
        return true;
    }
    if (errorCode_ == kInterpreterOk) {
        // The walk left nothing to show.
        errorPosition_ = 0;
        errorContext_.Clear();
    }
    ComposeErrorMessage();
    return false;
}

bool Interpreter::Walk() {
    // Post-order without recursion: a node acts after all its children, and the walk then
    // goes on with its next sibling, or climbs to its parent when the list is done.
    auto deepestFirst = [](const pnode* n) {
        while (n->FirstChild())
            n = n->FirstChild();
        return n;
    };
    const pnode* node = tree_.First() ? deepestFirst(tree_.First()) : nullptr;
    while (node) {
        if (!Act(*node)) return false;
        node = node->Next() ? deepestFirst(node->Next()) : node->Parent();
    }
    return true;
}

bool Interpreter::Fail(int32_t code, const pnode& node) {
    errorCode_ = code;
    errorPosition_ = node.PayloadInt32(0);
    errorContext_ = node.Name();
    return false;
}

void Interpreter::PushNumber(const pnode& node) {
    const std::string_view text = node.Name().view();
    atom value;
    const char* trace = nullptr;
    switch (node.Tag()) {
        case kTokenInteger:
            value = atom(numtext::ReadDecimal(text), atom::FORMAT_DEC);
            trace = "Pushing Integer as Double [";
            break;
        case kTokenBinary:
            value = atom(numtext::ReadBinary(text), atom::FORMAT_BIN);
            trace = "Pushing Binary, Integer as Double [";
            break;
        case kTokenOctal:
            value = atom(numtext::ReadOctal(text), atom::FORMAT_OCT);
            trace = "Pushing Octal Integer as Double [";
            break;
        case kTokenHex:
            value = atom(numtext::ReadHex(text), atom::FORMAT_HEX);
            trace = "Pushing Hex Integer as Double [";
            break;
        case kTokenExponent:
            value = atom(numtext::ReadExponent(text), atom::FORMAT_DEC);
            trace = "Pushing Exponent [";
            break;
        case kTokenMeasure:
            value = atom(measure::FromText(text), atom::FORMAT_DEC);
            trace = "Pushing Measure [";
            break;
        default:  // kTokenDouble
            value = atom(numtext::ReadDecimal(text), atom::FORMAT_DEC);
            break;
    }
    if (Tracing()) {
        if (trace) {
            Trace(trace + Printed(value) + "]...");
        } else {
            Trace("Pushing Double Try=[" + node.Name() + "]; Get=[" + Printed(value) + "]...");
        }
    }
    stack_->Push(std::move(value));
}

bool Interpreter::Act(const pnode& node) {
    switch (node.Tag()) {
        case kTokenInteger:
        case kTokenBinary:
        case kTokenOctal:
        case kTokenHex:
        case kTokenDouble:
        case kTokenExponent:
        case kTokenMeasure:
            PushNumber(node);
            return true;
        case kTokenSymbol:
            stack_->Push(ValueFromText(node.Name()));
            return true;
        case kTokenOperator:
            if (Tracing()) Trace("Processing operator [" + node.Name() + "]");
            return stack_->Execute(node.Name().c_str(), true) || Fail(kErrorOperatorFailed, node);
        case kTokenSeparator:
            Trace("Skipping Separator...");
            return true;
        case kTokenFunction:
            if (Tracing()) Trace("Processing function [" + node.Name() + "]");
            return stack_->Execute(node.Name().c_str(), false) || Fail(kErrorFunctionFailed, node);
        case kTokenVariable:
        case kTokenConstant: {
            const bool isVariable = node.Tag() == kTokenVariable;
            const ValueList* list = isVariable ? variables_ : constants_;
            const int index = list ? list->Find(node.Name()) : -1;
            if (index < 0) {
                return Fail(isVariable ? kErrorUnknownVariable : kErrorOperatorFailed, node);
            }
            const atom& cell = list->At(index);
            if (Tracing()) {
                Trace(CalcString(isVariable ? "Pushing Variable of " : "Pushing Constant of ") +
                      cell.GetKindName() + " [" + Printed(cell) + "]...");
            }
            stack_->Push(cell);
            return true;
        }
        case kTokenLeftParenthesis:
        case kTokenRightParenthesis:
        case kTokenLeftSquare:
        case kTokenRightSquare:
        case kTokenLeftCurly:
        case kTokenRightCurly:
            return true;  // a group's children have acted already
        default:
            return Fail(kErrorUnhandledToken, node);
    }
}

atom Interpreter::EvalExpression(const atom& value) {
    if (evalDepth_ == 0) evalDepthExceeded_ = false;
    const char* text = value.GetKind() == atom::EXPRSS ? value.GetString() : nullptr;
    if (!text || !stack_) return atom();
    if (evalDepth_ >= kMaxEvalDepth) {
        evalDepthExceeded_ = true;
        return atom();
    }

    // A separate interpreter parses and walks the text, so the tree this one may be
    // walking right now stays untouched. Working on the same stack, it reads the same
    // settings record.
    Interpreter inner;
    inner.trace_ = trace_;
    inner.constants_ = constants_;
    inner.variables_ = variables_;
    inner.stack_ = stack_;

    // A failed evaluation may have pushed part of the expression, or taken cells that lay
    // on the stack before; the stack is put back as it was.
    std::deque<atom> before = stack_->SnapshotCells();
    ++evalDepth_;
    atom result;
    if (inner.Parse(CalcString(text)) && inner.Calculate(true)) {
        result = inner.GetResult();
    } else {
        stack_->RestoreCells(std::move(before));
    }
    --evalDepth_;
    return result;
}
