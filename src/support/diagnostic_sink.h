#pragma once
// Where a module's diagnostic lines go: a log, a test's list, or nowhere. The core never
// writes to the standard output itself; a caller that wants to see the lines sets a sink.

#include <functional>
#include <string_view>

// Receives one line at a time, without its line end. An empty sink drops the lines (and
// the code that reports them skips composing them).
using DiagnosticSink = std::function<void(std::string_view line)>;
