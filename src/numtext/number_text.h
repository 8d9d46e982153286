#pragma once
// Number text in one include: printing, recognising and reading numbers.

#include "numtext/number_format.h"  // IWYU pragma: export
#include "numtext/number_read.h"    // IWYU pragma: export
#include "numtext/text_tests.h"     // IWYU pragma: export
