#pragma once
// What --functions, --units and --constants print: what exists, from the calculator's own
// tables, as UTF-8 text.

#include <string>

class ValueList;

// Every function and operator with its number of arguments, then how operators are written.
std::string FunctionListing();

// The unit converter's categories with their units, then every unit symbol.
std::string UnitListing();

// Each constant of the list: name, value at the precision, description.
std::string ConstantListing(const ValueList& constants, int precision);
