#include "engine/tokenizer.h"

#include "support/char_class.h"

#include <string>

#include "engine/interpreter_errors.h"
#include "engine/token_kind.h"
#include "units/unit_expr.h"

namespace {

constexpr char kDegreeSign = static_cast<char>(0xB0);

bool IsOperatorChar(char c) {
    switch (c) {
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '%':
        case '&':
        case '|':
        case ':':
        case '=':
        case '<':
        case '>':
        case '!':
            return true;
        default:
            return false;
    }
}

// True for every character that starts a token of its own in the start state.
bool StartsToken(char c) {
    if (IsDigit(c) || IsLetter(c) || IsOperatorChar(c)) return true;
    switch (c) {
        case '.':
        case '#':
        case '$':
        case '"':
        case '\'':
        case '_':
        case '(':
        case '[':
        case '{':
        case ')':
        case ']':
        case '}':
        case ';':
        case ',':
        case ' ':
            return true;
        default:
            return false;
    }
}

enum class State {
    kNone,
    kInteger,
    kBased,
    kBinary,
    kOctal,
    kHex,
    kDouble,
    kExponent,
    kMeasure,
    kSymbol,
    kString,
    kExpression
};

// What the current character did to the token being read.
enum class Step { kConsumed, kEnded, kFailed };

struct Bracket {
    char open;
    char close;
    int32_t openKind;
    int32_t closeKind;
    int32_t error;
    const char* openTrace;
    const char* closeTrace;
};

constexpr Bracket kBrackets[] = {
    {'(', ')', kTokenLeftParenthesis, kTokenRightParenthesis, kErrorUnmatchedRound,
     "Getting Left Parenth... ", "Getting Right Parenth... "},
    {'[', ']', kTokenLeftSquare, kTokenRightSquare, kErrorUnmatchedSquare,
     "Getting Left Bracket... ", "Getting Right Bracket... "},
    {'{', '}', kTokenLeftCurly, kTokenRightCurly, kErrorUnmatchedCurly, "Getting Left Curly... ",
     "Getting Right Curly... "},
};

class Machine {
public:
    Machine(const CalcString& input, const TokenizerOptions& options, std::vector<Token>& tokens,
            TokenizerError& error)
        : input_(input), options_(options), tokens_(tokens), error_(error) {}

    bool Run() {
        const int length = input_.Length();
        int pos = 1;
        while (pos <= length) {
            const char c = input_.At(pos);
            if (state_ == State::kNone) {
                const int taken = Start(c, pos);
                if (taken == 0) return Failed();
                pos += taken;
                continue;
            }
            const Step step = Continue(c, pos);
            if (step == Step::kFailed) return Failed();
            if (step == Step::kConsumed) ++pos;
        }
        if (state_ == State::kBased) {
            // The input ended where the base letter was expected.
            Fail(kErrorBadNumber, length + 1, '\0');
            return Failed();
        }
        if (state_ != State::kNone && Finish(length + 1) == Step::kFailed) return Failed();
        Trace("Expression tree is OK!");
        return true;
    }

private:
    bool Tracing() const { return options_.trace && *options_.trace; }
    void Trace(const CalcString& line) const {
        if (Tracing()) (*options_.trace)(line);
    }
    void Trace(const char* text, char c) const {
        if (Tracing()) (*options_.trace)(CalcString(text) + c);
    }

    bool Failed() const {
        Trace("Error constructing expression tree!");
        return false;
    }

    void Fail(int32_t code, int position, char offending) {
        error_.code = code;
        error_.position = position;
        error_.context = text_;
        error_.context += offending;
    }

    // A malformed number is reported at its start, with the number as far as it was read.
    Step FailNumber(CalcString context) {
        error_.code = kErrorBadNumber;
        error_.position = start_;
        error_.context = std::move(context);
        return Step::kFailed;
    }

    // The character at pos, or NUL past the end of the input.
    char CharAt(int pos) const { return pos <= input_.Length() ? input_.At(pos) : '\0'; }

    // How many characters the operator starting at pos takes: the comparisons "==", "<>",
    // "<=" and ">=", and the percentages "%CH" and "%T" unless a letter goes on after them
    // (200%Tax is 200 % Tax, 200%T50 is 200 %T 50).
    int OperatorLength(int pos) const {
        const char c = CharAt(pos);
        const char next = CharAt(pos + 1);
        if ((c == '=' && next == '=') || (c == '<' && (next == '>' || next == '=')) ||
            (c == '>' && next == '=')) {
            return 2;
        }
        if (c == '%') {
            const int length = next == 'T' ? 2 : (next == 'C' && CharAt(pos + 2) == 'H') ? 3 : 1;
            const char after = CharAt(pos + length);
            if (length > 1 && !IsLetter(after) && after != '$') return length;
        }
        return 1;
    }

    void Begin(State state, int32_t kind, char c, int pos) {
        state_ = state;
        kind_ = kind;
        start_ = pos;
        text_ = c;
    }

    void Switch(State state, int32_t kind, char c) {
        state_ = state;
        kind_ = kind;
        text_ += c;
    }

    // Ends the token being read and hands it over.
    void End() {
        tokens_.push_back(Token{std::move(text_), kind_, start_});
        text_.Clear();
        state_ = State::kNone;
    }

    void Single(int32_t kind, char c, int pos) {
        Begin(State::kNone, kind, c, pos);
        End();
    }

    // Starts a token at pos; the number of characters taken, 0 on an error.
    int Start(char c, int pos) {
        if (IsDigit(c)) {
            Trace("Starting Integer...");
            Begin(State::kInteger, kTokenInteger, c, pos);
        } else if (c == '.') {
            Trace("Starting Double...");
            Begin(State::kDouble, kTokenDouble, c, pos);
        } else if (c == '#') {
            Trace("Starting some Integer format...");
            Begin(State::kBased, kTokenUnknown, c, pos);
        } else if (IsLetter(c) || c == '$' || (options_.freeSymbols && !StartsToken(c))) {
            Trace("Starting Symbol...");
            Begin(State::kSymbol, kTokenSymbol, c, pos);
        } else if (IsOperatorChar(c)) {
            const int length = OperatorLength(pos);
            Begin(State::kNone, kTokenOperator, c, pos);
            for (int k = 1; k < length; ++k)
                text_ += input_.At(pos + k);
            Trace("Starting Operator " + text_);
            End();
            return length;
        } else if (c == '"') {
            Trace("Starting String...");
            Begin(State::kString, kTokenString, c, pos);
        } else if (c == '\'') {
            Trace("Starting Expression...");
            Begin(State::kExpression, kTokenExpression, c, pos);
        } else if (c == '_') {
            Trace("Starting Measure...");
            Begin(State::kMeasure, kTokenMeasure, c, pos);
        } else if (c == ';' || c == ',') {
            Trace("Getting Separator... ", c);
            Single(kTokenSeparator, c, pos);
        } else if (c == ' ') {
            Trace("Getting blank character...");
            Single(kTokenBlank, c, pos);
        } else {
            for (const Bracket& b : kBrackets) {
                if (c == b.open) return Open(b, pos) ? 1 : 0;
                if (c == b.close) return Close(b, pos) ? 1 : 0;
            }
            Fail(kErrorBadCharacter, pos, c);
            return 0;
        }
        return 1;
    }

    bool Open(const Bracket& b, int pos) {
        Trace(b.openTrace, b.open);
        if (static_cast<int>(open_.size()) >= kMaxBracketDepth) {
            Fail(kErrorNestingTooDeep, pos, b.open);
            return false;
        }
        open_ += b.open;
        Single(b.openKind, b.open, pos);
        return true;
    }

    bool Close(const Bracket& b, int pos) {
        Trace(b.closeTrace, b.close);
        if (open_.empty() || open_.back() != b.open) {
            Fail(b.error, pos, b.close);
            return false;
        }
        open_.pop_back();
        Single(b.closeKind, b.close, pos);
        return true;
    }

    Step Continue(char c, int pos) {
        switch (state_) {
            case State::kInteger:
                if (IsDigit(c)) return Append(c);
                if (c == '.') {
                    Trace("Changing Integer to Double...");
                    Switch(State::kDouble, kTokenDouble, c);
                    return Step::kConsumed;
                }
                return ExponentOrMeasure(c, pos);
            case State::kBased:
                return Base(c, pos);
            case State::kBinary:
                return (c == '0' || c == '1') ? Append(c) : Ended();
            case State::kOctal:
                return (c >= '0' && c <= '7') ? Append(c) : Ended();
            case State::kHex:
                return IsHexDigit(c) ? Append(c) : Ended();
            case State::kDouble:
                if (IsDigit(c)) return Append(c);
                if (c == '.') {
                    Fail(kErrorBadNumber, pos, c);
                    return Step::kFailed;
                }
                // A point alone (".", ".e5") is no number.
                if (!HasDigit(text_)) return FailNumber(text_);
                return ExponentOrMeasure(c, pos);
            case State::kExponent:
                // Entered only when digits follow the E (after a sign): 1E+5 is 100000.
                if (IsDigit(c)) return Append(c);
                if (c == '-' || c == '+') {
                    const char before = input_.At(pos - 1);
                    return (before == 'e' || before == 'E') ? Append(c) : Ended();
                }
                if (c == '_') return ToMeasure(c);
                return Ended();
            case State::kMeasure:
                return MeasureGoesOn(c, pos) ? Append(c) : Ended();
            case State::kSymbol:
                if (IsLetter(c) || IsDigit(c) || c == '$') return Append(c);
                if (options_.freeSymbols && !StartsToken(c)) return Append(c);
                return Ended();
            case State::kString:
            case State::kExpression: {
                text_ += c;
                if (c == (state_ == State::kString ? '"' : '\'')) End();
                return Step::kConsumed;
            }
            case State::kNone:
                break;
        }
        return Ended();
    }

    // Ends the token the input ended in; a number is checked as at any other end.
    Step Finish(int pos) {
        if (state_ == State::kInteger || state_ == State::kDouble) return Continue('\0', pos);
        return Ended();
    }

    Step Append(char c) {
        text_ += c;
        return Step::kConsumed;
    }

    // Ends the token being read; a measure whose unit names an unknown symbol fails.
    Step Ended() {
        if (state_ == State::kMeasure && !UnitKnown()) return Step::kFailed;
        End();
        return Step::kEnded;
    }

    // A measure ends where its unit ends, so that 2_m*3_s and 5_km/h*2 are operations on
    // measures: "*" and "/" go on only to a unit symbol, digits only in a power ("s^-2")
    // or as the 1 of "1/s". The degree sign is a letter of the temperature units (25_\xB0C).
    bool MeasureGoesOn(char c, int pos) const {
        auto isUnitLetter = [](char x) { return IsLetter(x) || x == kDegreeSign; };
        const char before = input_.At(pos - 1);
        const char after = input_.At(pos + 1);
        switch (c) {
            case '*':
            case '/':
                return isUnitLetter(after);
            case '^':
                return IsDigit(after) || (after == '-' && IsDigit(input_.At(pos + 2)));
            case '-':
                return before == '^';  // the digit after it was checked at the "^"
            default:
                break;
        }
        if (isUnitLetter(c)) return !IsDigit(before);  // m^2s is m^2 and then s
        if (!IsDigit(c)) return false;
        if (before == '^' || before == '-' || IsDigit(before)) return true;
        return c == '1' && before == '_' && after == '/';
    }

    // False, with the error set at the symbol, when the unit of the measure being read
    // names a symbol the unit table does not know.
    bool UnitKnown() {
        const std::string_view text = text_.view();
        const std::size_t underscore = text.find('_');
        std::size_t offset = 0;
        std::size_t length = 0;
        if (!unitexpr::FindUnknownSymbol(text.substr(underscore + 1), offset, length)) return true;
        error_.code = kErrorUnknownUnit;
        error_.position = start_ + static_cast<int>(underscore + 1 + offset);
        error_.context = CalcString(text.substr(underscore + 1 + offset, length));
        return false;
    }

    Step ToMeasure(char c) {
        Switch(State::kMeasure, kTokenMeasure, c);
        return Step::kConsumed;
    }

    static bool HasDigit(const CalcString& text) {
        for (int k = 1; k <= text.Length(); ++k) {
            if (IsDigit(text.At(k))) return true;
        }
        return false;
    }

    // An E after a number starts its exponent when digits follow it, with or without a
    // sign; when a letter follows, the number ends and a name begins (2exp(1) is 2*exp(1)).
    // An exponent without digits (2e, 1E-, 1e+x) is a malformed number, never 0.
    Step ExponentOrMeasure(char c, int pos) {
        if (c == 'e' || c == 'E') {
            const char next = CharAt(pos + 1);
            const bool signedDigits = (next == '-' || next == '+') && IsDigit(CharAt(pos + 2));
            if (IsDigit(next) || signedDigits) {
                Switch(State::kExponent, kTokenExponent, c);
                return Step::kConsumed;
            }
            if (IsLetter(next) || next == '$') return Ended();
            CalcString context = text_ + c;
            if (next == '-' || next == '+') context += next;
            return FailNumber(std::move(context));
        }
        if (c == '_') return ToMeasure(c);
        return Ended();
    }

    Step Base(char c, int pos) {
        switch (c) {
            case 'b':
            case 'B':
                Trace("Changing to BIN Integer...");
                Switch(State::kBinary, kTokenBinary, c);
                return Step::kConsumed;
            case 'o':
            case 'O':
                Trace("Changing to OCT Integer...");
                Switch(State::kOctal, kTokenOctal, c);
                return Step::kConsumed;
            case 'h':
            case 'H':
                Trace("Changing to HEX Integer...");
                Switch(State::kHex, kTokenHex, c);
                return Step::kConsumed;
            default:
                Fail(kErrorBadNumber, pos, c);
                return Step::kFailed;
        }
    }

    const CalcString& input_;
    const TokenizerOptions& options_;
    std::vector<Token>& tokens_;
    TokenizerError& error_;

    State state_ = State::kNone;
    int32_t kind_ = kTokenUnknown;
    int start_ = 0;
    CalcString text_;
    std::string open_;  // the open brackets, innermost last
};

}  // namespace

bool Tokenize(const CalcString& input, const TokenizerOptions& options, std::vector<Token>& tokens,
              TokenizerError& error) {
    error = TokenizerError{};
    Machine machine(input, options, tokens, error);
    return machine.Run();
}
