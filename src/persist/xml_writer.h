#pragma once
// The XML writer: one element and its subtree as document text.

#include <string>

#include "persist/pnode.h"

// Deeper elements are indented like this level, so that a hostile nesting depth cannot
// make the output grow with the square of the depth (the reader ignores indentation).
inline constexpr int kXmlMaxIndentLevel = 32;

// Appends element (at depth 0) and its subtree: three spaces per level, CR LF line breaks.
// A leaf is one line (<a/>, <?a?> for a name beginning with "?", or <a>text</a>); an
// element with children has its start tag and text on one line, its children, then its
// end tag. Nodes that are not xmlnode are written with their name only.
void AppendXmlElement(std::string& out, const pnode& element);
