/*
 * Looks up parent's tree and, only when it is an xmltree, appends the element there; otherwise
 * returns null.
 */
#include "persist/xml_child.h"

#include "persist/xmltree.h"

xmlnode* AppendChildElement(xmlnode& parent, const CalcString& name, const CalcString& text) {
    auto* tree = dynamic_cast<xmltree*>(parent.Tree());
    return tree ? tree->AddElement(name, text, &parent) : nullptr;
}
