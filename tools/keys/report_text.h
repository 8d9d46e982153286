#pragma once
// The LCD report for a UTF-8 terminal: the calculator's bytes as text, with its special
// glyphs (shift indicators, arrows, check boxes, the ellipsis) as similar symbols.

#include <string>
#include <string_view>

std::string ReportToUtf8(std::string_view text);
