/*
 * Implements atom, a value whose kind_ tag sits beside a std::variant payload, together with a
 * format, a validity flag and a name. Each constructor sets the tag and the payload together.
 * Every copy and move ends in Normalize, which turns a complex value with a zero imaginary part
 * into a double, so the tag follows the payload. The To* conversions visit the payload and return
 * 0, false or a default Complex for payloads that are not numbers. Identical compares tag, flags,
 * name and payload, and treats NaN as equal to NaN.
 */
#include "values/atom.h"

#include "support/char_class.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>

namespace {

bool IsTextKind(int32_t kind) {
    return kind == atom::STRING || kind == atom::EXPRSS || kind == atom::SYMBOL;
}

// Truncation toward zero that stays defined for every double.
int32_t TruncateToInt(double x) {
    // Casting an out-of-range double to int is undefined, so NaN maps to 0 and large magnitudes
    // saturate. For example, 3e9 gives 2147483647, while -2.7 truncates to -2.
    if (std::isnan(x)) return 0;
    // 2147483647.0 is exact in a double, so only values at or above it saturate; 2147483646.5
    // still truncates to 2147483646.
    if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

}  // namespace

atom::atom(int32_t value, uint8_t format)
    : kind_(INT), format_(format), valid_(1), value_(std::in_place_type<int32_t>, value) {}

atom::atom(bool value)
    : kind_(BOOL), format_(FORMAT_DEC), valid_(1), value_(std::in_place_type<bool>, value) {}

atom::atom(double value, uint8_t format)
    : kind_(DOUBLE), format_(format), valid_(1), value_(std::in_place_type<double>, value) {}

// No Normalize runs on this path, so atom(2.0, 0.0) stays COMPLEX until it is copied or moved.
atom::atom(double re, double im, uint8_t format) : atom(Complex(re, im), format) {}

atom::atom(const Complex& value, uint8_t format)
    : kind_(COMPLEX), format_(format), valid_(1), value_(std::in_place_type<Complex>, value) {}

atom::atom(CVector value)
    : kind_(VECTOR),
      format_(FORMAT_DEC),
      valid_(1),
      value_(std::in_place_type<CVector>, std::move(value)) {}

atom::atom(CMatrix value)
    : kind_(MATRIX),
      format_(FORMAT_DEC),
      valid_(1),
      value_(std::in_place_type<CMatrix>, std::move(value)) {}

atom::atom(measure value, uint8_t format)
    : kind_(MEASURE),
      format_(format),
      valid_(1),
      value_(std::in_place_type<measure>, std::move(value)) {}

// When text is null, or fits none of the forms below, only format_ is set here.
atom::atom(const char* text) {
    format_ = FORMAT_DEC;
    if (!text) return;
    const std::string_view t(text);
    const std::size_t n = t.size();
    // Requiring n >= 2 stops a single quote character from being both the opening and the closing
    // quote. "\"ab\"" becomes the STRING ab.
    if (n >= 2 && t.front() == '"' && t.back() == '"') {
        *this = MakeText(STRING, t.substr(1, n - 2));
    } else if (n >= 2 && t.front() == '\'' && t.back() == '\'') {
        *this = MakeText(EXPRSS, t.substr(1, n - 2));
    } else {
        // For empty, non-null text the loop does not run and letters stays true, so the result is
        // a SYMBOL with no characters.
        bool letters = true;
        for (char c : t)
            letters = letters && IsLetter(c);
        if (letters) *this = MakeText(SYMBOL, t);
    }
}

atom::atom(const CalcString& text) : atom(text.c_str()) {}

atom atom::MakeText(Kind kind, std::string_view text) {
    atom cell;
    // A non-text kind returns a default atom.
    if (!IsTextKind(kind)) return cell;
    const std::size_t nul = text.find('\0');
    // The text is cut at the first embedded NUL, so the stored string matches what GetString's
    // c_str shows.
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    cell.kind_ = kind;
    cell.format_ = FORMAT_DEC;
    cell.valid_ = 1;
    cell.value_.emplace<std::string>(text);
    return cell;
}

atom::atom(const atom& other) {
    Assign(other);
}

atom::atom(atom&& other) noexcept
    : kind_(other.kind_),
      format_(other.format_),
      valid_(other.valid_),
      value_(std::move(other.value_)),
      name_(std::move(other.name_)) {
    // Runs after the payload is taken, so a moved-in complex with zero imaginary part becomes a
    // double.
    Normalize();
}

atom::atom(const atom& other, const CalcString& name) : atom(other) {
    SetName(name);
}

// The validity value passed in replaces the copied one.
atom::atom(const atom& other, uint8_t valid) : atom(other) {
    valid_ = valid;
}

atom& atom::operator=(const atom& other) {
    Assign(other);
    return *this;
}

atom& atom::operator=(atom&& other) noexcept {
    // Without this guard, a self-move would move value_ and name_ onto themselves.
    if (this == &other) return *this;
    kind_ = other.kind_;
    format_ = other.format_;
    valid_ = other.valid_;
    value_ = std::move(other.value_);
    name_ = std::move(other.name_);
    return Normalize();
}

const atom& atom::Empty() {
    static const atom empty;
    return empty;
}

void atom::Assign(const atom& other) {
    // Returning before Clear keeps a self-assignment from erasing the source.
    if (this == &other) return;
    // Releases the old payload and name before the new ones are copied in.
    Clear();
    kind_ = other.kind_;
    format_ = other.format_;
    valid_ = other.valid_;
    value_ = other.value_;
    name_ = other.name_;
    Normalize();
}

atom& atom::Normalize() {
    // Only an exact zero counts (-0.0 included), and a NaN imaginary part stays complex. For
    // example, (3, 0) becomes the DOUBLE 3.
    if (const Complex* z = GetComplex(); z && z->im == 0.0) {
        const double re = z->re;
        kind_ = DOUBLE;
        value_.emplace<double>(re);
    }
    return *this;
}

void atom::Clear() {
    // The kind becomes UNKNOWN with an empty payload; format_ and valid_ are left as they were.
    value_.emplace<std::monostate>();
    name_.Clear();
    kind_ = UNKNOWN;
}

void atom::SetName(const char* name) {
    name_ = CalcString(name);
}

bool atom::IsNumeric() const {
    return kind_ == INT || kind_ == BOOL || kind_ == DOUBLE || kind_ == COMPLEX;
}

// Any two numeric kinds count as the same (INT with COMPLEX, for example); any other pair must
// have equal kinds.
bool atom::SameKind(const atom& other) const {
    return (IsNumeric() && other.IsNumeric()) || kind_ == other.kind_;
}

const char* atom::GetString() const {
    // Null for every payload that is not a string.
    const std::string* text = std::get_if<std::string>(&value_);
    return text ? text->c_str() : nullptr;
}

int32_t atom::ToInt() const {
    // A bool gives 0 or 1, a double is truncated with saturation, and a complex gives its real
    // part truncated the same way.
    return std::visit(Overloaded{
                          [](int32_t v) { return v; },
                          [](bool v) { return v ? int32_t{1} : int32_t{0}; },
                          [](double v) { return TruncateToInt(v); },
                          [](const Complex& z) { return TruncateToInt(z.re); },
                          [](const auto&) { return int32_t{0}; },
                      },
                      value_);
}

double atom::ToDouble() const {
    return std::visit(Overloaded{
                          [](int32_t v) { return static_cast<double>(v); },
                          [](bool v) { return v ? 1.0 : 0.0; },
                          [](double v) { return v; },
                          [](const Complex& z) { return z.re; },
                          [](const auto&) { return 0.0; },
                      },
                      value_);
}

bool atom::ToBool() const {
    return std::visit(Overloaded{
                          [](int32_t v) { return v != 0; },
                          [](bool v) { return v; },
                          [](double v) { return v != 0.0; },
                          [](const Complex& z) { return !z.IsZero(); },
                          [](const auto&) { return false; },
                      },
                      value_);
}

Complex atom::ToComplex() const {
    return std::visit(Overloaded{
                          [](int32_t v) { return Complex(v); },
                          [](bool v) { return Complex(v ? 1.0 : 0.0); },
                          [](double v) { return Complex(v); },
                          [](const Complex& z) { return z; },
                          [](const auto&) { return Complex(); },
                      },
                      value_);
}

namespace {

bool SameDouble(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameComplex(const Complex& a, const Complex& b) {
    return SameDouble(a.re, b.re) && SameDouble(a.im, b.im);
}

bool SameElements(const std::vector<Complex>& a, const std::vector<Complex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameComplex(a[i], b[i])) return false;
    }
    return true;
}

}  // namespace

bool atom::Identical(const atom& other) const {
    // The variant indexes are compared first, so none of the std::get calls below can throw.
    if (kind_ != other.kind_ || format_ != other.format_ || valid_ != other.valid_ ||
        !(name_ == other.name_) || value_.index() != other.value_.index()) {
        return false;
    }
    return std::visit(
        Overloaded{
            [](std::monostate) { return true; },
            [&](int32_t v) { return v == std::get<int32_t>(other.value_); },
            [&](bool v) { return v == std::get<bool>(other.value_); },
            [&](double v) { return SameDouble(v, std::get<double>(other.value_)); },
            [&](const Complex& z) { return SameComplex(z, std::get<Complex>(other.value_)); },
            [&](const CVector& v) {
                // Elements are compared one by one, with NaN matching NaN.
                return SameElements(v.Elements(), std::get<CVector>(other.value_).Elements());
            },
            [&](const CMatrix& m) {
                const CMatrix& o = std::get<CMatrix>(other.value_);
                // The shape is checked too, so a 2x3 and a 3x2 matrix with the same elements
                // differ.
                return m.Rows() == o.Rows() && m.Columns() == o.Columns() &&
                       SameElements(m.Elements(), o.Elements());
            },
            // The exponent-form flag is not part of a record, so it is not compared.
            [&](const measure& m) {
                const measure& o = std::get<measure>(other.value_);
                return SameDouble(m.Value(), o.Value()) && m.Unit() == o.Unit();
            },
            [&](const std::string& s) { return s == std::get<std::string>(other.value_); },
        },
        value_);
}

std::ostream& operator<<(std::ostream& out, const atom& value) {
    return out << value.GetKindName() << ' ' << value.PrintNamed(-1);
}
