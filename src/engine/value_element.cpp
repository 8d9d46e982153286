#include "engine/value_element.h"

#include <cmath>

#include "numeric/cmatrix.h"
#include "numeric/cvector.h"
#include "numtext/number_text.h"
#include "values/value_text.h"

namespace {

// Kind number 4 names a double in exponent form.
constexpr int32_t kExponentKind = 4;
// A decimal text that reads back within this relative distance keeps the decimal form.
constexpr double kReadBackTolerance = 1e-11;

double ReadRealText(std::string_view text) {
    return numtext::IsExponentText(text) ? numtext::ReadExponent(text) : numtext::ReadDecimal(text);
}

atom ReadInteger(const CalcString& text, uint8_t format) {
    switch (format) {
        case atom::FORMAT_HEX:
            return atom(numtext::ReadHex(text.view()), format);
        case atom::FORMAT_OCT:
            return atom(numtext::ReadOctal(text.view()), format);
        case atom::FORMAT_BIN:
            return atom(numtext::ReadBinary(text.view()), format);
        default:
            return atom(text.Trimmed().ToInteger(), atom::FORMAT_DEC);
    }
}

// The text between the quotes when it is quoted with q, else the whole text.
std::string_view Unquoted(std::string_view text, char q) {
    if (text.size() >= 2 && text.front() == q && text.back() == q)
        return text.substr(1, text.size() - 2);
    return text;
}

atom ReadByKind(int32_t kind, uint8_t format, const CalcString& text) {
    const std::string_view t = text.view();
    switch (kind) {
        case atom::DOUBLE:
            if (format == atom::FORMAT_EXP) return atom(numtext::ReadExponent(t), format);
            return atom(ReadRealText(t), format);
        case kExponentKind:
            return atom(ReadRealText(t), atom::FORMAT_EXP);
        case atom::INT:
            return ReadInteger(text, format);
        case atom::BOOL:
            return atom(text.Trimmed().Upper() == "TRUE");
        case atom::MEASURE:
            return atom(measure::FromText(t), format);
        case atom::COMPLEX: {
            const numtext::ComplexParts parts = numtext::ReadComplex(t);
            return atom(atom(parts.re, parts.im, format));
        }
        case atom::VECTOR: {
            CVector vector;
            if (vector.Parse(t)) return atom(std::move(vector));
            break;
        }
        case atom::MATRIX: {
            CMatrix matrix;
            if (matrix.Parse(t)) return atom(std::move(matrix));
            break;
        }
        case atom::STRING:
            return atom::MakeText(atom::STRING, Unquoted(t, '"'));
        case atom::EXPRSS:
            return atom::MakeText(atom::EXPRSS, t);
        case atom::SYMBOL:
            return atom::MakeText(atom::SYMBOL, t);
        default:
            break;
    }
    return ValueFromText(t);
}

bool Close(double a, double b) {
    return std::fabs(a - b) <= kReadBackTolerance * std::fmax(std::fabs(a), std::fabs(b));
}

// The numbers of two values of the same numeric kind agree to the read-back tolerance.
bool SameNumbers(const atom& a, const atom& b) {
    if (a.GetKind() != b.GetKind()) return false;
    switch (a.GetKind()) {
        case atom::COMPLEX:
            return Close(a.GetComplex()->re, b.GetComplex()->re) &&
                   Close(a.GetComplex()->im, b.GetComplex()->im);
        case atom::MEASURE:
            return Close(a.GetMeasure()->Value(), b.GetMeasure()->Value());
        default:
            return Close(a.ToDouble(), b.ToDouble());
    }
}

bool IsFinite(const Complex& c) {
    return std::isfinite(c.re) && std::isfinite(c.im);
}

// Whether every number the value holds is finite.
bool HoldsFiniteNumbers(const atom& value) {
    switch (value.GetKind()) {
        case atom::DOUBLE:
            return std::isfinite(value.ToDouble());
        case atom::COMPLEX:
            return IsFinite(*value.GetComplex());
        case atom::MEASURE:
            return std::isfinite(value.GetMeasure()->Value());
        case atom::VECTOR:
            for (int i = 0; i < value.GetVector()->Size(); ++i) {
                if (!IsFinite(value.GetVector()->Get(i))) return false;
            }
            return true;
        case atom::MATRIX:
            for (const Complex& c : value.GetMatrix()->Elements()) {
                if (!IsFinite(c)) return false;
            }
            return true;
        default:
            return true;
    }
}

}  // namespace

CalcString ValueRecordText(const atom& value) {
    const CalcString text = value.Print(kValueRecordPrecision);
    const atom::Kind kind = value.GetKind();
    const bool numeric = kind == atom::DOUBLE || kind == atom::COMPLEX || kind == atom::MEASURE;
    if (!numeric || value.GetFormat() == atom::FORMAT_EXP) return text;
    // Decimal text keeps 12 decimals: a value it would lose is written in exponent form,
    // which every reader of these kinds takes in any format.
    const atom back = ReadByKind(kind, value.GetFormat(), text);
    if (SameNumbers(back, value)) return text;
    atom exponent(value);
    exponent.SetFormat(atom::FORMAT_EXP);
    return exponent.Print(kValueRecordPrecision);
}

void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order) {
    element.SetText(ValueRecordText(value));
    const CalcString name = value.GetName();
    const CalcString type = CalcString::FromInteger(value.GetKind());
    const CalcString format = CalcString::FromInteger(value.GetFormat());
    if (order == ValueAttributeOrder::NameTypeFormat) {
        element.SetAttribute("name", name, true);
        element.SetAttribute("type", type, true);
        element.SetAttribute("format", format, true);
    } else {
        element.SetAttribute("type", type, true);
        element.SetAttribute("format", format, true);
        element.SetAttribute("name", name, true);
    }
}

atom ReadValueRecord(const xmlnode& element) {
    const int32_t kind = element.AttributeValue("type").Trimmed().ToInteger();
    const int32_t format_number = element.AttributeValue("format").Trimmed().ToInteger();
    const bool known_format =
        format_number >= atom::FORMAT_DEC && format_number <= atom::FORMAT_EXP;
    const uint8_t format =
        known_format ? static_cast<uint8_t>(format_number) : uint8_t{atom::FORMAT_DEC};
    atom value = ReadByKind(kind, format, element.Text());
    // A number too large for a double is no value the calculator computes with.
    if (!HoldsFiniteNumbers(value)) value = atom(0.0, format);
    if (known_format && kind != kExponentKind && value.GetKind() != atom::UNKNOWN)
        value.SetFormat(format);
    value.SetName(element.AttributeValue("name"));
    return value;
}
