#include "engine/value_element.h"

#include "engine/finite_values.h"

#include "numtext/number_text.h"
#include "values/value_record_text.h"

namespace {

constexpr const char* kNameAttribute = "name";
constexpr const char* kTypeAttribute = "type";
constexpr const char* kFormatAttribute = "format";

// An integer attribute; fallback when missing or not an integer.
int32_t IntegerAttribute(const xmlnode& element, const char* name, int32_t fallback) {
    const xmlattribute* attribute = element.Attribute(name);
    if (!attribute || !numtext::IsIntegerText(attribute->value.view())) return fallback;
    return attribute->value.ToInteger();
}

}  // namespace

void WriteValueRecord(xmlnode& element, const atom& value, ValueAttributeOrder order) {
    element.SetText(ValueRecordText(value));
    const CalcString type = CalcString::FromInteger(value.GetKind());
    const CalcString format = CalcString::FromInteger(value.GetFormat());
    if (order == ValueAttributeOrder::NameTypeFormat)
        element.SetAttribute(kNameAttribute, value.GetName(), true);
    element.SetAttribute(kTypeAttribute, type, true);
    element.SetAttribute(kFormatAttribute, format, true);
    if (order == ValueAttributeOrder::TypeFormatName)
        element.SetAttribute(kNameAttribute, value.GetName(), true);
}

atom ReadValueRecord(const xmlnode& element) {
    // No kind has the number -1, so a missing type reads the text as an RPN word.
    const int32_t kind = IntegerAttribute(element, kTypeAttribute, -1);
    // A missing format leaves the format the reader gives.
    const int32_t format = IntegerAttribute(element, kFormatAttribute, -1);
    atom value = ValueFromRecordText(element.Text().view(), kind, format);
    // No value of the calculator is NaN or infinite: a record holding one (a damaged or
    // hostile file, or "inf" written by an older version) reads as 0.
    if (!IsFiniteValue(value)) value = atom(0.0, atom::FORMAT_DEC);
    const CalcString name = element.AttributeValue(kNameAttribute);
    if (!name.IsEmpty()) value.SetName(name);
    return value;
}
