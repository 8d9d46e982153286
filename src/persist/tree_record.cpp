/*
 * Serializes one pnode into a 24-byte header followed by its name and payload bytes. It also
 * parses such a record back, checking every size against the remaining input before the node is
 * changed. Read failures are reported through NodeError, which formats the diagnostic line and
 * passes the error code through.
 */
#include "persist/tree_record.h"

#include <climits>
#include <string>

#include "support/byte_io.h"

namespace {

int32_t NodeError(const DiagnosticSink& diagnostics, std::size_t bytes_read, int32_t result) {
    if (diagnostics) {
        // A size error prints code 1; every other result prints code 2.
        diagnostics("Error reading node (Readed " + std::to_string(bytes_read) +
                    " byte(s), Error " + (result == kTreeReadSizeError ? "1)" : "2 )"));
    }
    return result;
}

struct RecordHeader {
    int32_t record_size = 0;
    int32_t tag = 0;
    int32_t level = 0;
    int32_t child_count = 0;
    int32_t name_length = 0;
    int32_t payload_size = 0;
};

}  // namespace

bool AppendTreeRecord(std::string& out, const pnode& node) {
    const int32_t name_length = node.Name().Length();
    if (name_length > kTreeMaxNameLength) return false;
    const int32_t payload_size = node.PayloadSize();
    // The sum is formed in 64 bits so a large payload cannot wrap; for example, a name of 3 bytes
    // and a payload of 5 bytes give 32.
    const int64_t record_size = int64_t{kTreeRecordHeaderSize} + name_length + payload_size;
    if (record_size > INT32_MAX) return false;
    ByteWriter header;
    for (const int32_t field : {static_cast<int32_t>(record_size), node.Tag(), node.Level(),
                                node.ChildCount(), name_length, payload_size}) {
        header.WriteI32(field);
    }
    out.append(reinterpret_cast<const char*>(header.Bytes().data()), header.Size());
    out.append(node.Name().c_str(), static_cast<std::size_t>(name_length));
    if (payload_size > 0) {
        out.append(reinterpret_cast<const char*>(node.Payload()),
                   static_cast<std::size_t>(payload_size));
    }
    return true;
}

int32_t ReadTreeRecord(std::string_view& in, pnode& node, int32_t& children,
                       const DiagnosticSink& diagnostics) {
    children = 0;
    // Under 4 bytes is a size error. Inputs of 4 to 23 bytes pass this check but fail the header
    // reads below.
    if (in.size() < 4) return NodeError(diagnostics, in.size(), kTreeReadSizeError);
    ByteReader fields(reinterpret_cast<const uint8_t*>(in.data()), in.size());
    RecordHeader h;
    if (!fields.ReadI32(h.record_size) || !fields.ReadI32(h.tag) || !fields.ReadI32(h.level) ||
        !fields.ReadI32(h.child_count) || !fields.ReadI32(h.name_length) ||
        !fields.ReadI32(h.payload_size)) {
        return NodeError(diagnostics, in.size(), kTreeReadHeaderError);
    }

    // Nothing from the file is trusted: each size must fit in what is left, the record
    // size must agree with its parts, and every claimed child needs at least a header.
    const std::size_t left = fields.Remaining();
    // Evaluation order matters: left - name_length is only computed once name_length <= left
    // holds, so it cannot underflow.
    const bool sizes_ok =
        h.name_length >= 0 && h.name_length <= kTreeMaxNameLength && h.payload_size >= 0 &&
        h.child_count >= 0 && static_cast<std::size_t>(h.name_length) <= left &&
        static_cast<std::size_t>(h.payload_size) <= left - h.name_length &&
        int64_t{h.record_size} == int64_t{kTreeRecordHeaderSize} + h.name_length + h.payload_size;
    if (!sizes_ok) return NodeError(diagnostics, kTreeRecordHeaderSize, kTreeReadHeaderError);
    const std::size_t after =
        left - static_cast<std::size_t>(h.name_length) - static_cast<std::size_t>(h.payload_size);
    // Each claimed child needs at least a 24-byte header, so 50 bytes left after this record allow
    // at most 2 children.
    if (static_cast<std::size_t>(h.child_count) > after / kTreeRecordHeaderSize) {
        return NodeError(diagnostics, kTreeRecordHeaderSize, kTreeReadHeaderError);
    }

    // The file's level is not applied; the tree sets levels from each node's position.
    node.SetTag(h.tag);
    node.SetName(
        CalcString(in.substr(kTreeRecordHeaderSize, static_cast<std::size_t>(h.name_length))));
    node.SetPayload(h.payload_size, in.data() + kTreeRecordHeaderSize + h.name_length);
    children = h.child_count;
    // record_size equals 24 + n + p, and all three parts were checked to fit in in, so this
    // removal stays in bounds.
    in.remove_prefix(static_cast<std::size_t>(h.record_size));
    return h.record_size;
}
