#pragma once
// Splitting a line of RPN input into words.

#include <vector>

#include "support/calc_string.h"

// Blanks are removed from both ends; then a blank ends the current word unless the word is
// empty, a square bracket is open or a double-quoted or apostrophe-quoted part is open.
// Every other character, a blank that ends no word included, joins the current word. So a
// vector text "[1, 2]" and a quoted string with blanks stay one word each, and a second
// blank between two words starts the next word with a blank.
std::vector<CalcString> SplitRpnWords(const CalcString& line);
