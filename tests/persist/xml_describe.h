#pragma once
// A compact text of XML elements for table-driven tests:
//   name[attr=value/kind ...]{text}(children)
// with brackets and braces left out when empty; siblings are separated by spaces.

#include <string>

#include "persist/xmltree.h"

inline std::string Describe(const xmlnode* first) {
    std::string out;
    for (const xmlnode* e = first; e; e = e->NextSibling()) {
        if (!out.empty()) out += ' ';
        out += e->Name().str();
        if (!e->Attributes().empty()) {
            out += '[';
            bool separator = false;
            for (const xmlattribute& a : e->Attributes()) {
                if (separator) out += ' ';
                separator = true;
                out += a.name.str() + "=" + a.value.str() + "/" + std::to_string(a.kind);
            }
            out += ']';
        }
        if (!e->Text().IsEmpty()) out += "{" + e->Text().str() + "}";
        if (e->FirstChildElement()) out += "(" + Describe(e->FirstChildElement()) + ")";
    }
    return out;
}

inline std::string Describe(const xmltree& tree) {
    return Describe(tree.FirstTopLevel());
}
