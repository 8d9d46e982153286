#pragma once
// One record of the binary tree file: the node's own fields, without its children.
//
//   offset  size  field
//        0     4  record size = 24 + n + p (children not included)
//        4     4  tag
//        8     4  level
//       12     4  number of children
//       16     4  name length n (no terminator)
//       20     4  payload size p
//       24     n  name bytes
//   24 + n     p  payload bytes
//
// All fields are little-endian int32.

#include <cstdint>
#include <string>
#include <string_view>

#include "persist/pnode.h"
#include "support/diagnostic_sink.h"

inline constexpr int32_t kTreeRecordHeaderSize = 24;

// Appends node's record. False when the name is longer than kTreeMaxNameLength.
bool AppendTreeRecord(std::string& out, const pnode& node);

// Reads the record at the front of in into node (name, tag, payload; the level in the file
// is ignored) and removes it from in; children receives the child count. Every size is
// checked against what is left and against the limits: a short or inconsistent record
// hands its diagnostic line to diagnostics and gives kTreeReadSizeError or
// kTreeReadHeaderError.
int32_t ReadTreeRecord(std::string_view& in, pnode& node, int32_t& children,
                       const DiagnosticSink& diagnostics);
