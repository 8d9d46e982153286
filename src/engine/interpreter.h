#pragma once
// Interpreter: turns an algebraic input line into a token tree (Parse) and evaluates the
// tree on the calculation stack (Calculate). There is no grammar: precedence comes from
// the order of the rewriting passes, and a token that no pass gave operands acts on the
// stack where it stands, so postfix input such as "3 4 +" works too.
//
// Errors leave a code (interpreter_errors.h), a 1-based position, the text of the token
// concerned and the message "Error code N at pos.P in: ..." followed by the input from
// that position on (cut after kErrorEchoLength characters), then on a line of its own
// what is wrong: the meaning of the code, or the stack's error text when a stack
// function failed.
//
// Each line works on the values it produces itself: an operator or function that finds
// too few of them is an error, and a whole-stack function written with brackets takes
// exactly the values in its brackets. Only a line made of nothing but operators and
// function names (a lone "+" or "Sum") works on earlier results, as a stack command.

#include <cstdint>
#include <cstdio>

#include "engine/engine_settings.h"
#include "engine/parse_passes.h"
#include "engine/tokenizer.h"
#include "engine/trace_sink.h"
#include "persist/ptree.h"
#include "support/calc_string.h"
#include "values/atom.h"

class AStack;
class ValueList;

// How much of the input from the error position on an error message repeats.
inline constexpr int kErrorEchoLength = 32;

class Interpreter {
public:
    Interpreter() = default;

    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // --- Attached objects (not owned). The name-matching flags are the stack's settings
    // (engine_settings.h); without a stack both are off. ---
    void SetStack(AStack* stack) { stack_ = stack; }
    AStack* GetStack() const { return stack_; }
    void SetConstants(ValueList* constants) { constants_ = constants; }
    void SetVariables(ValueList* variables) { variables_ = variables; }
    // Each trace line goes to the sink; an empty sink turns tracing off.
    void SetTrace(TraceSink sink) { trace_ = std::move(sink); }
    // Trace lines to a file, each followed by a line feed (null turns tracing off).
    void SetTraceFile(std::FILE* file) { trace_ = TraceToFile(file); }

    // --- Parsing ---
    // Tokenizes the text and runs the passes; false with the error set on failure (and
    // with error code 0 and no message when no stack is attached).
    bool Parse(const CalcString& text);

    // --- Evaluation ---
    // Walks the token tree on the stack. On success the result cell holds the top of the
    // stack, popped when pop is true.
    bool Calculate(bool pop);
    // A copy of the last successful result.
    atom GetResult() const { return result_; }
    // Evaluates an expression value (EXPRSS) without disturbing a walk in progress: the
    // text is parsed and calculated (pop true) by a separate interpreter on the same stack.
    // Empty cell when the value is no expression, the text fails, or expressions nest more
    // than kMaxEvalDepth deep; a failure leaves the stack as it was.
    atom EvalExpression(const atom& value);
    // True while an evaluation refused by the nesting limit is being unwound.
    bool EvalDepthExceeded() const { return evalDepthExceeded_; }

    // --- Errors ---
    int32_t GetErrorCode() const { return errorCode_; }
    int32_t GetErrorPosition() const { return errorPosition_; }
    const CalcString& GetErrorContext() const { return errorContext_; }
    const CalcString& GetErrorMessage() const { return errorMessage_; }

    // --- Inspection ---
    const ptree& Tree() const { return tree_; }
    const CalcString& Input() const { return input_; }

private:
    bool Tracing() const { return static_cast<bool>(trace_); }
    void Trace(const CalcString& line) const {
        if (trace_) trace_(line);
    }
    // Composes, stores and traces the error message.
    void ComposeErrorMessage();
    bool Tokenize();
    // Nothing but childless operators and function names at the top level (+, Sum, + +).
    bool IsStackCommandLine() const;
    // The settings of the attached stack, or the defaults.
    EngineSettings Settings() const;
    // The kind a name gets: function, constant, variable or symbol.
    int32_t ClassifyName(const CalcString& name, bool exactCase) const;
    bool Walk();
    // produced: the values the node's children left, for a node that has children; for a
    // childless node, the values its list has left so far.
    bool Act(const pnode& node, int produced);
    // Runs an operator or function token on the stack; available as for Act.
    bool Operate(const pnode& node, int available);
    // Builds a vector (or a matrix of row vectors) from the values of a square group.
    bool MakeVector(const pnode& node, int produced);
    // Sets the error at the node; the meaning, when given, replaces the code's own.
    bool Fail(int32_t code, const pnode& node, const CalcString& meaning = CalcString());
    bool PushNumber(const pnode& node);
    void Push(atom value);

    TraceSink trace_;
    ValueList* constants_ = nullptr;
    ValueList* variables_ = nullptr;
    ptree tree_;
    CalcString input_;
    AStack* stack_ = nullptr;
    atom result_;
    int32_t errorCode_ = 0;
    int32_t errorPosition_ = 0;
    CalcString errorContext_;
    CalcString errorMeaning_;  // empty: the code's meaning
    CalcString errorMessage_;
    // The line holds nothing but childless operators and function names.
    bool stackCommandLine_ = false;
    // Values the line being calculated has left on the stack so far.
    int lineValues_ = 0;
    int evalDepth_ = 0;
    bool evalDepthExceeded_ = false;
    // Working memory reused from one parse to the next.
    std::vector<Token> tokens_;
    OperatorScratch operatorScratch_;
};
