// The text of a cell by kind.
#include "numtext/number_format.h"
#include "values/kind_traits.h"

namespace {

using numtext::FormatExponent;
using numtext::FormatNumber;

bool ExponentForm(const atom& a) {
    return a.GetFormat() == atom::FORMAT_EXP;
}

}  // namespace

namespace kind_text {

// Precision is ignored. HEX, OCT and BIN use the prefixes #h, #o and #b. Every other format,
// FORMAT_EXP included, prints decimal.
CalcString IntText(const atom& a, int) {
    const int32_t n = a.ToInt();
    switch (a.GetFormat()) {
        case atom::FORMAT_BIN:
            return "#b" + numtext::BinaryDigits(n);
        case atom::FORMAT_OCT:
            return "#o" + numtext::OctalDigits(n);
        case atom::FORMAT_HEX:
            return "#h" + numtext::HexDigits(n);
        default:
            return CalcString::FromInteger(n);
    }
}

CalcString BoolText(const atom& a, int) {
    // Precision is ignored. Any value ToBool treats as true prints "True".
    return a.ToBool() ? "True" : "False";
}

CalcString DoubleText(const atom& a, int p) {
    // FORMAT_EXP selects exponent notation. Any other format uses the plain number form.
    return ExponentForm(a) ? FormatExponent(a.ToDouble(), p) : FormatNumber(a.ToDouble(), p);
}

CalcString ComplexText(const atom& a, int p) {
    const Complex z = a.ToComplex();
    // The exponent flag comes from the cell's format, as for DOUBLE.
    return numtext::FormatComplex(z.re, z.im, p, ExponentForm(a));
}

CalcString VectorText(const atom& a, int p) {
    const CVector* v = a.GetVector();
    // A VECTOR cell without a payload prints "NULL", as do the matrix and measure printers below.
    return v ? v->ToText(p) : CalcString("NULL");
}

CalcString MatrixText(const atom& a, int p) {
    const CMatrix* m = a.GetMatrix();
    return m ? m->ToText(p) : CalcString("NULL");
}

CalcString MeasureText(const atom& a, int p) {
    const measure* m = a.GetMeasure();
    if (!m) return "NULL";
    return ExponentForm(a) ? m->ToExponentText(p) : m->ToText(p);
}

CalcString QuotedText(const atom& a, int) {
    const char* s = a.GetString();
    if (!s) return "NULL";
    // STRING text is wrapped in double quotes; the text itself is inserted as it is.
    return "\"" + CalcString(s) + '"';
}

CalcString PlainText(const atom& a, int) {
    const char* s = a.GetString();
    return s ? CalcString(s) : CalcString("NULL");
}

}  // namespace kind_text

CalcString atom::Print(int precision) const {
    // A negative precision falls back to the default. Kinds without a row or printer, such as
    // UNKNOWN, EXPONENT and unused numbers, print "NULL".
    if (precision < 0) precision = numtext::kDefaultPrecision;
    const KindTraits* traits = FindKind(kind_);
    return traits && traits->print ? traits->print(*this, precision) : CalcString("NULL");
}

CalcString atom::PrintNamed(int precision) const {
    // For example, a DOUBLE named "x" prints "x: 2.5".
    if (!HasName()) return Print(precision);
    return name_ + ": " + Print(precision);
}
