// Evaluation: the token tree walked in post-order onto the stack.
#include <vector>

#include "engine/a_stack.h"
#include "engine/finite_values.h"
#include "engine/function_table.h"
#include "engine/interpreter.h"
#include "engine/interpreter_errors.h"
#include "engine/token_kind.h"
#include "lists/value_list.h"
#include "numtext/number_read.h"
#include "units/measure.h"

namespace {

CalcString Printed(const atom& value) {
    return value.Print(-1);
}

}  // namespace

bool Interpreter::Calculate(bool pop) {
    if (!stack_ || tree_.IsEmpty() || errorCode_ != kInterpreterOk) return false;
    errorMeaning_.Clear();
    if (Walk()) {
        if (lineValues_ > 0 && !stack_->IsEmpty()) {
            Trace("Calculation OK!");
            result_ = pop ? stack_->Pop() : stack_->Peek(0);
            if (Tracing()) Trace("Result is [" + Printed(result_) + "]...");
            return true;
        }
        // Separators or empty brackets alone: nothing of this line to show.
        errorCode_ = kErrorNoValue;
        errorPosition_ = 1;
        errorContext_.Clear();
    }
    ComposeErrorMessage();
    return false;
}

bool Interpreter::Walk() {
    // Post-order without recursion: a node acts after all its children, and the walk then
    // goes on with its next sibling, or climbs to its parent when the list is done. Each
    // node with children notes how many values the line had when the walk entered it, so
    // that it knows how many its children left.
    lineValues_ = 0;
    std::vector<int> entered;
    auto deepestFirst = [&](const pnode* n) {
        while (n->FirstChild()) {
            entered.push_back(lineValues_);
            n = n->FirstChild();
        }
        return n;
    };
    const pnode* node = tree_.First() ? deepestFirst(tree_.First()) : nullptr;
    while (node) {
        // A node with children has the values they left; a childless one, the values its
        // list (a bracket group, or the line) has left so far, and no value from outside.
        int since = 0;
        if (node->HasChildren()) {
            since = entered.back();
            entered.pop_back();
        } else if (!entered.empty()) {
            since = entered.back();
        }
        const int produced = lineValues_ > since ? lineValues_ - since : 0;
        if (!Act(*node, produced)) return false;
        node = node->Next() ? deepestFirst(node->Next()) : node->Parent();
    }
    return true;
}

bool Interpreter::Fail(int32_t code, const pnode& node, const CalcString& meaning) {
    errorCode_ = code;
    errorPosition_ = node.PayloadInt32(0);
    errorContext_ = node.Name();
    errorMeaning_ = meaning;
    return false;
}

void Interpreter::Push(atom value) {
    stack_->Push(std::move(value));
    ++lineValues_;
}

bool Interpreter::PushNumber(const pnode& node) {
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
    // A number beyond the doubles (1E999) would become an infinity.
    if (!IsFiniteValue(value)) return Fail(kErrorNumberOutOfRange, node);
    if (Tracing()) {
        if (trace) {
            Trace(trace + Printed(value) + "]...");
        } else {
            Trace("Pushing Double Try=[" + node.Name() + "]; Get=[" + Printed(value) + "]...");
        }
    }
    Push(stack_->TypedValue(std::move(value)));
    return true;
}

bool Interpreter::Operate(const pnode& node, int available) {
    const bool isOperator = node.Tag() == kTokenOperator;
    if (Tracing()) {
        Trace((isOperator ? "Processing operator [" : "Processing function [") + node.Name() + "]");
    }
    // Operators match their exact text, function names any case.
    const int32_t failure = isOperator ? kErrorOperatorFailed : kErrorFunctionFailed;
    // The node takes from the values available to it (those of its operands or brackets,
    // or else those its list has produced); a stack command takes from the whole stack.
    const bool stackCommand = !node.HasChildren() && stackCommandLine_;
    auto missing = [&] { return Fail(kErrorMissingOperand, node); };

    // Prefix and postfix forms of the binary operators "+" and "%".
    const bool single = isOperator && node.ChildCount() == 1;
    if (single && node.Name() == "+") return available >= 1 || missing();  // +5 is 5
    const bool percentOf = single && node.Name() == "%";                   // 50% is 50 percent of 1
    if (percentOf) {
        if (available < 1) return missing();
        stack_->Push(atom(1.0, atom::FORMAT_DEC));
    }

    const int index = AStack::FindFunction(node.Name().c_str(), isOperator);
    if (index < 0) {
        stack_->Execute(node.Name().c_str(), isOperator);  // says "Unknown stack function!"
        return Fail(failure, node, stack_->GetErrorText());
    }
    const FunctionRow& row = FunctionTable()[static_cast<std::size_t>(index)];
    int take = row.argCount;
    int wholeStackCount = AStack::kAllCells;
    if (percentOf) {
        take = 1;  // the 1 pushed above is no value of the line
    } else if (row.argCount == kWholeStack) {
        take = stackCommand ? stack_->GetCount() : available;
        if (!stackCommand) wholeStackCount = take;
        if (take == 0 && !stackCommand) return missing();
    }
    if (!stackCommand && take > available) return missing();

    if (!stack_->Function(row.code, wholeStackCount)) {
        if (percentOf) stack_->Pop();
        return Fail(failure, node, stack_->GetErrorText());
    }
    lineValues_ = (lineValues_ > take ? lineValues_ - take : 0) + 1;
    return true;
}

bool Interpreter::MakeVector(const pnode& node, int produced) {
    // The elements are the top values, the last one on top.
    std::vector<atom> elements(static_cast<std::size_t>(produced));
    for (int k = produced - 1; k >= 0; --k)
        elements[static_cast<std::size_t>(k)] = stack_->Peek(produced - 1 - k);
    bool numbers = true;
    bool rows = produced > 0;
    int columns = -1;
    for (const atom& e : elements) {
        numbers = numbers && e.IsNumeric();
        const CVector* row = e.GetVector();
        rows = rows && row && !row->IsEmpty() && (columns < 0 || row->Size() == columns);
        if (row) columns = row->Size();
    }
    atom value;
    if (numbers) {
        std::vector<Complex> items;
        items.reserve(elements.size());
        for (const atom& e : elements)
            items.push_back(e.ToComplex());
        value = atom(CVector(std::move(items)));
    } else if (rows) {
        CMatrix matrix;
        if (!matrix.Resize(produced, columns)) return Fail(kErrorVectorElement, node);
        for (int r = 0; r < produced; ++r) {
            const CVector& row = *elements[static_cast<std::size_t>(r)].GetVector();
            for (int c = 0; c < columns; ++c)
                matrix.Set(r, c, row.Get(c));
        }
        value = atom(std::move(matrix));
    } else {
        return Fail(kErrorVectorElement, node);
    }
    for (int k = 0; k < produced; ++k)
        stack_->Pop();
    lineValues_ -= produced;
    Push(std::move(value));
    return true;
}

bool Interpreter::Act(const pnode& node, int produced) {
    switch (node.Tag()) {
        case kTokenInteger:
        case kTokenBinary:
        case kTokenOctal:
        case kTokenHex:
        case kTokenDouble:
        case kTokenExponent:
        case kTokenMeasure:
            return PushNumber(node);
        case kTokenSymbol: {
            atom value = FiniteValueFromText(node.Name());
            if (value.IsNull()) return Fail(kErrorNumberOutOfRange, node);
            Push(std::move(value));
            return true;
        }
        case kTokenOperator:
        case kTokenFunction:
            return Operate(node, produced);
        case kTokenSeparator:
            Trace("Skipping Separator...");
            return true;
        case kTokenVariable:
        case kTokenConstant: {
            const bool isVariable = node.Tag() == kTokenVariable;
            const ValueList* list = isVariable ? variables_ : constants_;
            const int index = list ? list->Find(node.Name()) : -1;
            if (index < 0) {
                if (isVariable) return Fail(kErrorUnknownVariable, node);
                return Fail(kErrorOperatorFailed, node, "Unknown constant [" + node.Name() + "]");
            }
            const atom& cell = list->At(index);
            if (Tracing()) {
                Trace(CalcString(isVariable ? "Pushing Variable of " : "Pushing Constant of ") +
                      cell.GetKindName() + " [" + Printed(cell) + "]...");
            }
            Push(cell);
            return true;
        }
        case kTokenLeftSquare:
            return MakeVector(node, produced);
        case kTokenLeftParenthesis:
        case kTokenRightParenthesis:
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
