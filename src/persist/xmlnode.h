#pragma once
// xmlnode: one XML element — a pnode whose name is the element name, with element text and
// attributes in insertion order. Elements live in an xmltree (see xmltree.h).

#include <cstdint>
#include <vector>

#include "persist/pnode.h"
#include "support/calc_string.h"

// Kinds of attribute values, as the reader classifies them.
inline constexpr int32_t kXmlValueNone = 0;     // attribute without "="
inline constexpr int32_t kXmlValueText = 1;     // anything else
inline constexpr int32_t kXmlValueReal = 5;     // optional "-", digits with exactly one "."
inline constexpr int32_t kXmlValueInteger = 7;  // optional "-", digits only (also empty)
inline constexpr int32_t kXmlValueBoolean = 9;  // TRUE or FALSE in any letter case

struct xmlattribute {
    CalcString name;
    CalcString value;
    int32_t kind = kXmlValueNone;
};

// The value kind of an attribute value text (never kXmlValueNone).
int32_t XmlValueKind(const CalcString& value);

class xmlnode : public pnode {
public:
    xmlnode() = default;
    explicit xmlnode(CalcString name, CalcString text = CalcString())
        : pnode(std::move(name)), text_(std::move(text)) {}
    ~xmlnode() override;

    // --- Element name and text ---
    // (Name() and SetName() are pnode's.)
    const CalcString& Text() const { return text_; }
    void SetText(CalcString text) { text_ = std::move(text); }

    // --- Attributes ---
    const std::vector<xmlattribute>& Attributes() const { return attributes_; }
    // The attribute named name, or null.
    const xmlattribute* Attribute(const CalcString& name) const;
    // Its value, "" when missing.
    CalcString AttributeValue(const CalcString& name) const;
    // Changes an existing attribute's value (and kind); adds one only when create is true.
    // Returns whether the attribute now holds value.
    bool SetAttribute(const CalcString& name, const CalcString& value, bool create);
    // Adds the record unless an attribute of that name exists (the first one is kept).
    void AddAttribute(xmlattribute attribute);
    void ClearAttributes() { attributes_.clear(); }

    // --- Navigation among elements (null where there is none, or where a node of the
    // tree is not an element) ---
    xmlnode* ParentElement() const;
    xmlnode* FirstSibling() const;
    xmlnode* LastSibling() const;
    xmlnode* NextSibling() const;
    xmlnode* PrevSibling() const;
    xmlnode* FirstChildElement() const;
    xmlnode* LastChildElement() const;
    // The child after / before child, null when child is not a child of this element.
    xmlnode* NextChild(const xmlnode* child) const;
    xmlnode* PrevChild(const xmlnode* child) const;

    // --- Building ---
    // Appends a new element as this element's last child, through the document holding
    // this element (the state document's screens add their children so); null when this
    // element is in no xmltree.
    xmlnode* AddChildElement(const CalcString& name, const CalcString& text = CalcString());

    // --- Child getters: the first child whose element name equals name exactly ---
    xmlnode* FindChild(const CalcString& name) const;
    // The child's text; fallback ("" for the one-argument form) when there is no child.
    CalcString ChildText(const CalcString& name) const;
    CalcString ChildText(const CalcString& name, const CalcString& fallback) const;
    // The child's text as an integer (optional "-" then digits; other text gives 0).
    int32_t ChildInteger(const CalcString& name, int32_t fallback) const;
    // The child's text as a real number (leading number of the text, else 0).
    double ChildReal(const CalcString& name, double fallback) const;
    // True when the child's text upper-cased is "TRUE"; false for any other text.
    bool ChildBoolean(const CalcString& name, bool fallback) const;

private:
    CalcString text_;
    std::vector<xmlattribute> attributes_;
};

// The element behind a tree node, or null when the node is not an element.
inline xmlnode* AsXml(pnode* node) {
    return dynamic_cast<xmlnode*>(node);
}
inline const xmlnode* AsXml(const pnode* node) {
    return dynamic_cast<const xmlnode*>(node);
}
