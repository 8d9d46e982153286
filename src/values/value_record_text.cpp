// Record texts of values: exact writers and forgiving readers, one row per kind.
#include "values/value_record_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

#include "numtext/number_text.h"
#include "values/value_text.h"

namespace {

// --- Numbers ---

// Texts of the values no digits can show.
CalcString NonFiniteText(double x) {
    // A NaN keeps its sign through signbit, since comparison with zero is false for any NaN; these
    // four texts are exactly the ones ReadNumber checks for.
    if (std::isnan(x)) return std::signbit(x) ? "-nan" : "nan";
    return x < 0 ? "-inf" : "inf";
}

// Shortest plain decimal text that reads back as x ("0.0000001", "-0", "123").
CalcString PlainNumber(double x) {
    // Non-finite values take the four fixed spellings, so the writer never depends on how to_chars
    // spells them.
    if (!std::isfinite(x)) return NonFiniteText(x);
    // The widest fixed form of a double has 309 integer digits or 1074 decimals.
    char buffer[1200];
    // to_chars without a precision gives the shortest text that reads back exactly, here in fixed
    // form: 1e-7 gives "0.0000001", 123.0 gives "123", -0.0 gives "-0". The 1200-byte buffer
    // covers the 309 integer digits or 1074 decimals plus sign and point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    // A failed conversion writes "0" rather than a partial buffer.
    if (result.ec != std::errc()) return "0";
    return CalcString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Shortest exponent text that reads back as x, in the calculator's form: "1.25E-7", "1E0".
CalcString ExponentNumber(double x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    if (result.ec != std::errc()) return "0E0";
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string out(text.substr(0, e));
    // The calculator's form uses an upper-case E between mantissa and exponent.
    out += 'E';
    std::string_view exponent = text.substr(e + 1);
    // A '+' sign is dropped and only a '-' is copied, so "e+05" becomes "E5".
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-') out += '-';
        exponent.remove_prefix(1);
    }
    // Leading zeros of the exponent go but one digit stays: 1.0 gives "1e+00", which ends as
    // "1E0".
    while (exponent.size() > 1 && exponent[0] == '0')
        exponent.remove_prefix(1);
    out += exponent;
    return CalcString(out);
}

CalcString NumberInForm(double x, bool exponentForm) {
    return exponentForm ? ExponentNumber(x) : PlainNumber(x);
}

// A number in any form the writers use or older files hold; false (value 0) for other text.
bool ReadNumber(std::string_view text, double& value) {
    // Zeroed first, so a false return always leaves 0 in value.
    value = 0.0;
    // from_chars reads these four spellings itself, including the leading minus.
    if (text == "inf" || text == "-inf" || text == "nan" || text == "-nan") {
        std::from_chars(text.data(), text.data() + text.size(), value);
        return true;
    }
    if (numtext::IsDecimalText(text)) {
        value = numtext::ReadDecimal(text);
        return true;
    }
    if (numtext::IsExponentText(text)) {
        value = numtext::ReadExponent(text);
        return true;
    }
    return false;
}

// "(re,imi)" (also with ";" and without "i") or a real number alone.
bool ReadComplexItem(std::string_view text, Complex& value) {
    // Zeroed first, so a rejected item leaves 0+0i.
    value = Complex(0.0, 0.0);
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        const std::string_view inner = text.substr(1, text.size() - 2);
        // A comma is looked for first and a semicolon only when there is none; "(1.5,2i)" splits
        // into "1.5" and "2i", and the trailing i is dropped, leaving "2".
        std::size_t separator = inner.find(',');
        if (separator == std::string_view::npos) separator = inner.find(';');
        if (separator == std::string_view::npos) return false;
        std::string_view imaginary = inner.substr(separator + 1);
        if (!imaginary.empty() && imaginary.back() == 'i') imaginary.remove_suffix(1);
        double re = 0.0;
        double im = 0.0;
        if (!ReadNumber(inner.substr(0, separator), re) || !ReadNumber(imaginary, im)) return false;
        value = Complex(re, im);
        return true;
    }
    // Without parentheses the text must be a real number alone, which gives a zero imaginary part.
    double re = 0.0;
    if (!ReadNumber(text, re)) return false;
    value = Complex(re, 0.0);
    return true;
}

// An element of a vector: the real part alone when the imaginary part is exactly +0.
CalcString ElementText(const Complex& z) {
    // -0.0 compares equal to 0.0, so the sign test keeps a negative-zero imaginary part in the
    // parenthesised form and it reads back with its sign.
    if (z.im == 0.0 && !std::signbit(z.im)) return PlainNumber(z.re);
    return "(" + PlainNumber(z.re) + "," + PlainNumber(z.im) + "i)";
}

// Writes count elements from index from, blank-separated in brackets; vectors pass the whole list,
// matrix rows pass one row's slice.
CalcString ElementsText(const std::vector<Complex>& elements, std::size_t from, std::size_t count) {
    std::string text = "[";
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0) text += ' ';
        text += ElementText(elements[from + k]).view();
    }
    text += ']';
    return CalcString(text);
}

// The blank-separated items between one pair of brackets, as the writer makes them; false
// for anything else (so that an older text goes to the general reader) and beyond limit.
bool ReadItems(std::string_view inside, std::size_t limit, std::vector<Complex>& items) {
    items.clear();
    std::size_t pos = 0;
    while (pos < inside.size()) {
        // Runs of blanks between items are skipped, so repeated or leading blanks are accepted.
        if (inside[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = inside.find(' ', pos);
        if (end == std::string_view::npos) end = inside.size();
        Complex z;
        // The limit is checked before each item is read, so the limit+1-th item fails; an old
        // comma-separated text such as "1,2,3" reaches ReadComplexItem as one item, fails, and
        // goes to the general reader.
        if (items.size() >= limit || !ReadComplexItem(inside.substr(pos, end - pos), z))
            return false;
        items.push_back(z);
        pos = end;
    }
    return true;
}

// --- Writers, by kind ---

CalcString WriteAsPrinted(const atom& a) {
    // INT and BOOL use the value's own printed text; ReadInt and ReadBool take it back.
    return a.Print(0);
}

CalcString WriteDouble(const atom& a) {
    return NumberInForm(a.ToDouble(), a.GetFormat() == atom::FORMAT_EXP);
}

CalcString WriteComplex(const atom& a) {
    const Complex z = a.ToComplex();
    const bool exponentForm = a.GetFormat() == atom::FORMAT_EXP;
    // Both parts follow the cell's exponent flag, so "(1E0,2E0i)" and "(1,2i)" both read back
    // through ReadComplexItem.
    return "(" + NumberInForm(z.re, exponentForm) + "," + NumberInForm(z.im, exponentForm) + "i)";
}

CalcString WriteVector(const atom& a) {
    const CVector* v = a.GetVector();
    // A missing vector writes "[]", which ReadVector reads back as an empty vector.
    if (!v) return "[]";
    return ElementsText(v->Elements(), 0, v->Elements().size());
}

CalcString WriteMatrix(const atom& a) {
    const CMatrix* m = a.GetMatrix();
    // "[[]]" is the one text ReadMatrixRows treats as an empty matrix, since a row with no items
    // is refused there.
    if (!m || m->IsEmpty()) return "[[]]";
    CalcString text = "[";
    const auto columns = static_cast<std::size_t>(m->Columns());
    for (int row = 0; row < m->Rows(); ++row)
        text += ElementsText(m->Elements(), static_cast<std::size_t>(row) * columns, columns);
    text += ']';
    return text;
}

CalcString WriteMeasure(const atom& a) {
    const measure* m = a.GetMeasure();
    // A missing measure writes "0", which ReadMeasure reads as a plain number without a unit.
    if (!m) return "0";
    // The number's form carries the measure's own exponent flag; the cell's format is in
    // the record beside the text.
    CalcString text = NumberInForm(m->Value(), m->ExponentForm());
    // The underscore is written only with a unit, and ReadMeasure splits at the first underscore.
    if (!m->Unit().IsEmpty()) text += "_" + m->Unit().ToText();
    return text;
}

CalcString WriteString(const atom& a) {
    const char* s = a.GetString();
    // ReadString strips exactly one pair of outer quotes, the pair added here.
    return "\"" + CalcString(s ? s : "") + "\"";
}

CalcString WritePlainText(const atom& a) {
    const char* s = a.GetString();
    // Expressions and symbols are written bare; their readers keep the text as it stands.
    return CalcString(s ? s : "");
}

CalcString WriteNothing(const atom&) {
    return CalcString();
}

// --- Readers, by kind ---

atom ReadInt(std::string_view text, int32_t) {
    // A based text reads in its own base; the record's format is applied afterwards.
    if (numtext::IsHexText(text)) return atom(numtext::ReadHex(text), atom::FORMAT_HEX);
    // The format given here is replaced in ValueFromRecordText whenever the record's format lies
    // in 1 to 5.
    if (numtext::IsOctalText(text)) return atom(numtext::ReadOctal(text), atom::FORMAT_OCT);
    if (numtext::IsBinaryText(text)) return atom(numtext::ReadBinary(text), atom::FORMAT_BIN);
    // Any other text is read as a plain integer by ToInteger.
    return atom(CalcString(text).ToInteger());
}

atom ReadBool(std::string_view text, int32_t) {
    // The comparison is on the upper-cased text, so "True" and "true" both read as true and any
    // other text as false.
    return atom(CalcString(text).Upper() == "TRUE");
}

atom ReadDouble(std::string_view text, int32_t format) {
    double x = 0.0;
    // The result of ReadNumber is not needed: on unreadable text x stays 0, the kind's zero.
    ReadNumber(text, x);
    // Any format other than the exponent one gives a plain decimal value.
    return atom(x, format == atom::FORMAT_EXP ? atom::FORMAT_EXP : atom::FORMAT_DEC);
}

atom ReadComplex(std::string_view text, int32_t format) {
    Complex z;
    ReadComplexItem(text, z);
    return atom(z, format == atom::FORMAT_EXP ? atom::FORMAT_EXP : atom::FORMAT_DEC);
}

atom ReadVector(std::string_view text, int32_t) {
    std::vector<Complex> items;
    // The writer's bracketed form is read first, up to CVector::kMaxSize items; anything else,
    // such as an older comma text, goes to CVector::Parse.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']' &&
        ReadItems(text.substr(1, text.size() - 2), CVector::kMaxSize, items)) {
        return atom(CVector(std::move(items)));
    }
    CVector v;
    v.Parse(text);
    return atom(std::move(v));
}

// "[[row][row]...]" as the writer makes it; false for any other text.
bool ReadMatrixRows(std::string_view text, CMatrix& matrix) {
    if (text == "[[]]") {
        matrix = CMatrix();
        return true;
    }
    // Below four characters the text cannot be "[[x]]"-shaped.
    if (text.size() < 4 || text.front() != '[' || text.back() != ']') return false;
    std::string_view inside = text.substr(1, text.size() - 2);
    std::vector<Complex> elements;
    std::vector<Complex> row;
    std::size_t columns = 0;
    std::size_t rows = 0;
    while (!inside.empty()) {
        // Each row must open with '[' right where the previous one closed; "[[1 2][3 4]]" gives
        // inside "[1 2][3 4]", then "[3 4]", then empty.
        if (inside.front() != '[') return false;
        const std::size_t close = inside.find(']');
        if (close == std::string_view::npos) return false;
        // The room left shrinks row by row, so the whole matrix stays within kMaxElements.
        const std::size_t room = CMatrix::kMaxElements - elements.size();
        if (!ReadItems(inside.substr(1, close - 1), room, row) || row.empty()) return false;
        // Every row must have as many items as the first one.
        if (rows > 0 && row.size() != columns) return false;
        columns = row.size();
        ++rows;
        elements.insert(elements.end(), row.begin(), row.end());
        inside.remove_prefix(close + 1);
    }
    if (rows == 0) return false;
    CMatrix m;
    // A refused size sends the text to CMatrix::Parse like any other unreadable form.
    if (!m.Resize(static_cast<int>(rows), static_cast<int>(columns))) return false;
    for (std::size_t k = 0; k < elements.size(); ++k)
        m.Set(static_cast<int>(k / columns), static_cast<int>(k % columns), elements[k]);
    matrix = std::move(m);
    return true;
}

atom ReadMatrix(std::string_view text, int32_t) {
    CMatrix m;
    if (!ReadMatrixRows(text, m)) m.Parse(text);
    return atom(std::move(m));
}

atom ReadMeasure(std::string_view text, int32_t format) {
    // The cell's format is plain unless the record says exponent; the measure's own exponent flag
    // comes from its number text below.
    const uint8_t cellFormat = format == atom::FORMAT_EXP ? atom::FORMAT_EXP : atom::FORMAT_DEC;
    const std::size_t underscore = text.find('_');
    // "9.80665_m/s^2" splits into "9.80665" and "m/s^2"; without an underscore the whole text is
    // the number.
    const std::string_view number = text.substr(0, underscore);
    double value = 0.0;
    // An empty or unreadable number part sends the whole text to measure::FromText.
    if (!number.empty() && ReadNumber(number, value)) {
        const bool exponentForm = numtext::IsExponentText(number);
        unitexpr unit;
        if (underscore != std::string_view::npos)
            unit = unitexpr::Parse(text.substr(underscore + 1));
        return atom(measure(value, std::move(unit), exponentForm), cellFormat);
    }
    return atom(measure::FromText(text), cellFormat);
}

atom ReadString(std::string_view text, int32_t) {
    // Exactly one pair of outer quotes is removed; inner quotes stay.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    return atom::MakeText(atom::STRING, text);
}

atom ReadExpression(std::string_view text, int32_t) {
    return atom::MakeText(atom::EXPRSS, text);
}

atom ReadSymbol(std::string_view text, int32_t) {
    return atom::MakeText(atom::SYMBOL, text);
}

atom ReadEmpty(std::string_view, int32_t) {
    return atom();
}

// One row per value kind, pairing the writer of the record text with its reader; the reader also
// gets the record's format number.
struct RecordForm {
    int32_t kind;
    CalcString (*write)(const atom& value);
    atom (*read)(std::string_view text, int32_t format);
};

// Kinds missing from this table give no row, so both directions fall back to the general printer
// or reader.
constexpr std::array<RecordForm, 11> kRecordForms = {{
    {atom::UNKNOWN, WriteNothing, ReadEmpty},
    {atom::INT, WriteAsPrinted, ReadInt},
    {atom::BOOL, WriteAsPrinted, ReadBool},
    {atom::DOUBLE, WriteDouble, ReadDouble},
    {atom::MEASURE, WriteMeasure, ReadMeasure},
    {atom::COMPLEX, WriteComplex, ReadComplex},
    {atom::VECTOR, WriteVector, ReadVector},
    {atom::MATRIX, WriteMatrix, ReadMatrix},
    {atom::STRING, WriteString, ReadString},
    {atom::EXPRSS, WritePlainText, ReadExpression},
    {atom::SYMBOL, WritePlainText, ReadSymbol},
}};

// First row of that kind, or nullptr when the table has none.
const RecordForm* FormOf(int32_t kind) {
    for (const RecordForm& form : kRecordForms) {
        if (form.kind == kind) return &form;
    }
    return nullptr;
}

}  // namespace

CalcString ValueRecordText(const atom& value) {
    const RecordForm* form = FormOf(value.GetKind());
    // A kind without a row is written as printed with Print(0).
    return form ? form->write(value) : value.Print(0);
}

atom ValueFromRecordText(std::string_view text, int32_t kind, int32_t format) {
    const RecordForm* form = FormOf(kind);
    // A kind without a row reads the text as ValueFromText does.
    atom cell = form ? form->read(text, format) : ValueFromText(text);
    // A display format from 1 to 5 overrides the one the reader set, such as the hex format of
    // ReadInt; the empty cell keeps none.
    if (!cell.IsNull() && format >= atom::FORMAT_DEC && format <= atom::FORMAT_EXP)
        cell.SetFormat(static_cast<uint8_t>(format));
    return cell;
}

CalcString RealRecordText(double value) {
    // Always plain form, so 1e-7 is saved as "0.0000001".
    return PlainNumber(value);
}

double RealFromRecordText(std::string_view text) {
    double value = 0.0;
    // The exact text is tried first; only on failure is a trimmed copy read, and if that fails too
    // the result is 0.
    if (ReadNumber(text, value)) return value;
    // Older files may hold padded text.
    const CalcString trimmed = CalcString(text).Trimmed();
    ReadNumber(trimmed.view(), value);
    return value;
}
