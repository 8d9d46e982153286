/*
 * Implements the element type. XmlValueKind classifies attribute value text. The attribute methods
 * search the insertion-ordered vector linearly by exact name. The navigation wrappers turn pnode
 * links into xmlnode through AsXml, and the typed child getters all build on FindChild.
 * SetAttribute recomputes an attribute's kind whenever it changes the value, while AddAttribute
 * keeps the kind of the record it is given.
 */
#include "persist/xmlnode.h"

#include <utility>

namespace {

// Only text is folded to upper case, so upper must already be upper case; texts of different
// lengths never match.
bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (CalcUpperChar(text[i]) != upper[i]) return false;
    }
    return true;
}

}  // namespace

int32_t XmlValueKind(const CalcString& value) {
    const std::string_view text = value.view();
    // Booleans are tested first, so "true" or "False" is kXmlValueBoolean rather than text.
    if (EqualsIgnoringCase(text, "TRUE") || EqualsIgnoringCase(text, "FALSE")) {
        return kXmlValueBoolean;
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    // Worked cases: "-12" is Integer, "3.5" is Real, "1.2.3" and "." are Text, "1-2" is Text
    // because "-" is allowed only at index 0, and "" or a lone "-" count as Integer since they
    // contain nothing disallowed.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else if (!(c == '-' && i == 0)) {
            return kXmlValueText;
        }
    }
    if (points == 0) return kXmlValueInteger;
    return points == 1 && digits > 0 ? kXmlValueReal : kXmlValueText;
}

xmlnode::~xmlnode() = default;

// The first attribute whose name is exactly equal wins.
const xmlattribute* xmlnode::Attribute(const CalcString& name) const {
    for (const xmlattribute& attribute : attributes_) {
        if (attribute.name == name) return &attribute;
    }
    return nullptr;
}

CalcString xmlnode::AttributeValue(const CalcString& name) const {
    const xmlattribute* attribute = Attribute(name);
    // A missing attribute and an empty value both give "", so callers cannot tell them apart here.
    return attribute ? attribute->value : CalcString();
}

// Only the first attribute of that name is changed; when none exists and create is false, nothing
// changes and false is returned.
bool xmlnode::SetAttribute(const CalcString& name, const CalcString& value, bool create) {
    for (xmlattribute& attribute : attributes_) {
        if (attribute.name == name) {
            attribute.value = value;
            attribute.kind = XmlValueKind(value);
            return true;
        }
    }
    if (!create) return false;
    attributes_.push_back({name, value, XmlValueKind(value)});
    return true;
}

void xmlnode::AddAttribute(xmlattribute attribute) {
    // A duplicate name is dropped silently, so the first record and its kind stay.
    if (Attribute(attribute.name)) return;
    if (attributes_.empty()) attributes_.reserve(4);  // elements rarely have more
    attributes_.push_back(std::move(attribute));
}

// Each wrapper gives null when the link is null or leads to a node that is not an xmlnode, because
// dynamic_cast of a null pointer is null.
xmlnode* xmlnode::ParentElement() const {
    return AsXml(Parent());
}
xmlnode* xmlnode::FirstSibling() const {
    return AsXml(pnode::FirstSibling());
}
xmlnode* xmlnode::LastSibling() const {
    return AsXml(pnode::LastSibling());
}
xmlnode* xmlnode::NextSibling() const {
    return AsXml(Next());
}
xmlnode* xmlnode::PrevSibling() const {
    return AsXml(Prev());
}
xmlnode* xmlnode::FirstChildElement() const {
    return AsXml(FirstChild());
}
xmlnode* xmlnode::LastChildElement() const {
    return AsXml(LastChild());
}

xmlnode* xmlnode::NextChild(const xmlnode* child) const {
    // Null when child is null or has another parent, so the links of a foreign node are never
    // followed.
    return child && child->Parent() == this ? AsXml(child->Next()) : nullptr;
}

xmlnode* xmlnode::PrevChild(const xmlnode* child) const {
    return child && child->Parent() == this ? AsXml(child->Prev()) : nullptr;
}

xmlnode* xmlnode::FindChild(const CalcString& name) const {
    // A non-element node with the same name is passed over and the search goes on to later
    // children.
    for (pnode* child = FirstChild(); child; child = child->Next()) {
        if (child->Name() == name) {
            if (xmlnode* element = AsXml(child)) return element;
        }
    }
    return nullptr;
}

CalcString xmlnode::ChildText(const CalcString& name) const {
    return ChildText(name, CalcString());
}

CalcString xmlnode::ChildText(const CalcString& name, const CalcString& fallback) const {
    const xmlnode* child = FindChild(name);
    return child ? child->Text() : fallback;
}

int32_t xmlnode::ChildInteger(const CalcString& name, int32_t fallback) const {
    const xmlnode* child = FindChild(name);
    return child ? child->Text().ToInteger() : fallback;
}

double xmlnode::ChildReal(const CalcString& name, double fallback) const {
    const xmlnode* child = FindChild(name);
    return child ? child->Text().ToReal() : fallback;
}

bool xmlnode::ChildBoolean(const CalcString& name, bool fallback) const {
    const xmlnode* child = FindChild(name);
    // Letter case is ignored ("true" and "True" give true), but a present child with any other
    // text, such as "1", gives false rather than fallback.
    return child ? child->Text().Upper() == "TRUE" : fallback;
}
