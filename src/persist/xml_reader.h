#pragma once
// The forgiving XML reader.

#include <string_view>

class xmltree;

// Appends the elements of document text to tree. Never fails: line feeds, carriage
// returns, tabs and NULs are dropped first; declarations and comments are skipped;
// unmatched end tags move up at most to the top level; text after an end tag is lost;
// an unterminated tag at the end is dropped.
void ReadXmlDocument(std::string_view data, xmltree& tree);
