// Parsing: the tokenizer's tokens nested by brackets into the token tree, then the passes.
#include "engine/interpreter.h"

#include <memory>
#include <vector>

#include "engine/a_stack.h"
#include "engine/interpreter_errors.h"
#include "engine/parse_passes.h"
#include "engine/token_kind.h"
#include "engine/tokenizer.h"
#include "lists/value_list.h"

// Every parse first clears the tree, the input and all error state, so nothing from the previous
// line survives into this one; each pass below runs only while ok is still true.
bool Interpreter::Parse(const CalcString& text) {
    if (Tracing()) Trace("Start processing[" + text + "]...");
    tree_.Clear();
    input_ = text;
    errorContext_.Clear();
    errorPosition_ = 0;
    errorCode_ = kInterpreterOk;
    errorMeaning_.Clear();
    errorMessage_.Clear();
    stackCommandLine_ = false;

    bool ok = Tokenize();
    if (ok) {
        Trace("Before parsing...");
        Trace("Removing blanks...");
        // Vector signs are marked while blanks are still in the tree, so this call must stay
        // before RemoveBlanks.
        MarkVectorSigns(tree_);
        RemoveBlanks(tree_);
        Trace("Parsing functions...");
        // Without a stack the parse stops with errorCode_ still kInterpreterOk, so
        // ComposeErrorMessage is skipped and no message is set.
        ok = stack_ != nullptr;  // the function names come from the stack's table
    }
    if (ok) {
        // Unknown functions are rejected before arguments are attached; the reported position is
        // the token's position, stored as payload during Tokenize.
        if (const pnode* call = FindUnknownFunctionCall(tree_)) {
            errorCode_ = kErrorUnknownFunction;
            errorPosition_ = call->PayloadInt32(0);
            errorContext_ = call->Name();
            ok = false;
        }
    }
    if (ok) {
        AttachFunctionArguments(tree_);
        Trace("Parsing missed operators...");
        InsertMissedOperators(tree_);
        Trace("Parsing operators...");
        ApplyOperators(tree_, operatorScratch_);
        Trace("Parsing complex...");
        // Complex pairs are wrapped only when a variables list is attached.
        if (variables_) WrapComplexPairs(tree_);
        stackCommandLine_ = IsStackCommandLine();
    }
    if (errorCode_ != kInterpreterOk) ComposeErrorMessage();
    return ok;
}

bool Interpreter::Tokenize() {
    std::vector<Token>& tokens = tokens_;
    tokens.clear();
    TokenizerError error;
    bool ok = true;
    // An overlong line is refused without tokenizing, so the tree stays empty and the error points
    // one past the limit.
    if (input_.Length() > kMaxInputLength) {
        error.code = kErrorLineTooLong;
        error.position = kMaxInputLength + 1;
        ok = false;
        Trace("Error constructing expression tree!");
    } else {
        const TokenizerOptions options{Settings().freeSymbols, Tracing() ? &trace_ : nullptr};
        ok = ::Tokenize(input_, options, tokens, error);
    }

    // The tokens read before an error stay in the tree.
    const bool exactCase = Settings().exactCase;
    pnode* group = nullptr;
    // Each opening bracket becomes the parent for the following tokens, and its closing bracket is
    // added as its last child before the group moves back up to the enclosing one.
    for (Token& token : tokens) {
        const int32_t kind =
            token.kind == kTokenSymbol ? ClassifyName(token.text, exactCase) : token.kind;
        auto node = std::make_unique<pnode>(std::move(token.text), kind);
        node->SetPayloadInt32(token.position);
        if (IsOpeningBracket(kind)) {
            group = tree_.AddNode(std::move(node), group);
        } else if (IsClosingBracket(kind)) {
            // A closing bracket ends its group; the tokenizer has checked that one is open.
            if (!group) continue;
            tree_.AddNode(std::move(node), group);
            group = group->Parent();
        } else {
            tree_.AddNode(std::move(node), group);
        }
    }
    if (!ok) {
        errorCode_ = error.code;
        errorPosition_ = error.position;
        errorContext_ = error.context;
    }
    return ok;
}

EngineSettings Interpreter::Settings() const {
    return stack_ ? stack_->Settings() : EngineSettings{};
}

int32_t Interpreter::ClassifyName(const CalcString& name, bool exactCase) const {
    // The function table is searched first, so a function name wins over a constant or variable of
    // the same spelling.
    if (AStack::FindFunction(name.c_str(), exactCase) >= 0) return kTokenFunction;
    // Constant and variable names match exactly: x is a symbol while X is the variable.
    if (constants_ && constants_->Find(name) >= 0) return kTokenConstant;
    if (variables_ && variables_->Find(name) >= 0) return kTokenVariable;
    return kTokenSymbol;
}

bool Interpreter::IsStackCommandLine() const {
    // An empty line is not a stack command.
    if (tree_.IsEmpty()) return false;
    for (const pnode* n = tree_.First(); n; n = n->Next()) {
        const bool command = n->Tag() == kTokenOperator || n->Tag() == kTokenFunction;
        // Any child, such as a bracket group or attached arguments, makes the line ordinary input.
        if (!command || n->HasChildren()) return false;
    }
    return true;
}

void Interpreter::ComposeErrorMessage() {
    errorMessage_ = "Error code ";
    errorMessage_ += CalcString::FromInteger(errorCode_);
    errorMessage_ += " at pos.";
    errorMessage_ += CalcString::FromInteger(errorPosition_);
    errorMessage_ += " in: ...";
    // Enough of the line to find the place; a long line is not repeated whole.
    const CalcString rest = input_.Sub(errorPosition_, kErrorEchoLength + 1);
    if (rest.Length() > kErrorEchoLength) {
        errorMessage_ += rest.Sub(1, kErrorEchoLength);
        errorMessage_ += "...";
    } else {
        errorMessage_ += rest;
    }
    errorMessage_ += '\n';
    // A meaning set by a failing stack function replaces the generic text for the code.
    errorMessage_ += errorMeaning_.IsEmpty() ? InterpreterErrorMeaning(errorCode_, errorContext_)
                                             : errorMeaning_;
    Trace(errorMessage_);
}
