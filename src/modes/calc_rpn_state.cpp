// TCalcRPN: the stack in the state tree.

#include <algorithm>

#include "engine/a_stack.h"
#include "modes/calc_rpn.h"
#include "numtext/number_read.h"
#include "persist/xmltree.h"
#include "values/value_text.h"

namespace {

// Digits of precision of a value's text in the state tree.
constexpr int kStatePrecision = 12;

// A value rebuilt from its text by the kind and format it was saved with.
atom ValueFromState(const CalcString& text, int kind, int format) {
    const std::string_view t = text.view();
    switch (kind) {
        case atom::DOUBLE:
            if (format == atom::FORMAT_EXP) return atom(numtext::ReadExponent(t), atom::FORMAT_EXP);
            return atom(numtext::ReadReal(t));
        case atom::INT:
            switch (format) {
                case atom::FORMAT_HEX:
                    return atom(numtext::ReadHex(t), atom::FORMAT_HEX);
                case atom::FORMAT_OCT:
                    return atom(numtext::ReadOctal(t), atom::FORMAT_OCT);
                case atom::FORMAT_BIN:
                    return atom(numtext::ReadBinary(t), atom::FORMAT_BIN);
                default: {
                    // Saturated: a hand-edited file may hold any number.
                    const double v =
                        std::clamp(numtext::ReadDecimal(t), -2147483648.0, 2147483647.0);
                    return atom(static_cast<int32_t>(v));
                }
            }
        case atom::BOOL:
            return atom(text.Upper() == "TRUE");
        case atom::COMPLEX: {
            const numtext::ComplexParts parts = numtext::ReadComplex(t);
            return atom(parts.re, parts.im, static_cast<uint8_t>(format));
        }
        default:
            // Measures and every other kind read back through the general reader.
            return ValueFromText(t);
    }
}

}  // namespace

void TCalcRPN::SaveState(xmltree& tree, xmlnode* parent) const {
    if (!stack_) return;
    xmlnode* element = tree.AddElement("Stack", CalcString(), parent);
    for (int depth = stack_->GetCount() - 1; depth >= 0; --depth) {
        const atom& value = stack_->At(depth);
        xmlnode* item = tree.AddElement("Atom", value.Print(kStatePrecision), element);
        item->SetAttribute("type", CalcString::FromInteger(value.GetKind()), true);
        item->SetAttribute("format", CalcString::FromInteger(value.GetFormat()), true);
        item->SetAttribute("name", value.GetName(), true);
    }
}

void TCalcRPN::LoadState(const xmlnode& parent) {
    if (!stack_) return;
    const xmlnode* element = parent.FindChild("Stack");
    if (!element) return;
    for (const xmlnode* item = element->FirstChildElement(); item;
         item = element->NextChild(item)) {
        if (!(item->Name() == "Atom")) continue;
        const int kind = item->AttributeValue("type").ToInteger();
        const int format = item->AttributeValue("format").ToInteger();
        atom value = ValueFromState(item->Text(), kind, format);
        if (value.IsNull()) continue;
        const CalcString name = item->AttributeValue("name");
        if (!name.IsEmpty()) value.SetName(name);
        stack_->Push(std::move(value));
    }
}
