#include "persist/tree_record.h"

#include <cstdio>

namespace {

void AppendInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((bits >> shift) & 0xFF);
}

int32_t Int32At(std::string_view in, std::size_t offset) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(in[offset + static_cast<std::size_t>(i)]);
    }
    return static_cast<int32_t>(bits);
}

int32_t NodeError(std::size_t bytes_read, int32_t result) {
    const std::string message = "Error reading node (Readed " + std::to_string(bytes_read) +
                                " byte(s), Error " +
                                (result == kTreeReadSizeError ? "1)\n" : "2 )\n");
    std::fputs(message.c_str(), stdout);
    return result;
}

}  // namespace

bool AppendTreeRecord(std::string& out, const pnode& node) {
    const int32_t name_length = node.Name().Length();
    if (name_length > kTreeMaxNameLength) return false;
    const int32_t payload_size = node.PayloadSize();
    const int64_t record_size = int64_t{kTreeRecordHeaderSize} + name_length + payload_size;
    if (record_size > INT32_MAX) return false;
    AppendInt32(out, static_cast<int32_t>(record_size));
    AppendInt32(out, node.Tag());
    AppendInt32(out, node.Level());
    AppendInt32(out, node.ChildCount());
    AppendInt32(out, name_length);
    AppendInt32(out, payload_size);
    out.append(node.Name().c_str(), static_cast<std::size_t>(name_length));
    if (payload_size > 0) {
        out.append(reinterpret_cast<const char*>(node.Payload()),
                   static_cast<std::size_t>(payload_size));
    }
    return true;
}

int32_t ReadTreeRecord(std::string_view& in, pnode& node, int32_t& children) {
    children = 0;
    if (in.size() < 4) return NodeError(in.size(), kTreeReadSizeError);
    if (in.size() < kTreeRecordHeaderSize) return NodeError(in.size(), kTreeReadHeaderError);
    const int32_t record_size = Int32At(in, 0);
    const int32_t tag = Int32At(in, 4);
    const int32_t child_count = Int32At(in, 12);
    const int32_t name_length = Int32At(in, 16);
    const int32_t payload_size = Int32At(in, 20);

    // Nothing from the file is trusted: each size must fit in what is left, the record
    // size must agree with its parts, and every claimed child needs at least a header.
    const std::size_t left = in.size() - kTreeRecordHeaderSize;
    const bool sizes_ok =
        name_length >= 0 && name_length <= kTreeMaxNameLength && payload_size >= 0 &&
        child_count >= 0 && static_cast<std::size_t>(name_length) <= left &&
        static_cast<std::size_t>(payload_size) <= left - name_length &&
        int64_t{record_size} == int64_t{kTreeRecordHeaderSize} + name_length + payload_size;
    if (!sizes_ok) return NodeError(kTreeRecordHeaderSize, kTreeReadHeaderError);
    const std::size_t after =
        left - static_cast<std::size_t>(name_length) - static_cast<std::size_t>(payload_size);
    if (static_cast<std::size_t>(child_count) > after / kTreeRecordHeaderSize) {
        return NodeError(kTreeRecordHeaderSize, kTreeReadHeaderError);
    }

    node.SetTag(tag);
    node.SetName(
        CalcString(in.substr(kTreeRecordHeaderSize, static_cast<std::size_t>(name_length))));
    node.SetPayload(payload_size, in.data() + kTreeRecordHeaderSize + name_length);
    children = child_count;
    in.remove_prefix(static_cast<std::size_t>(record_size));
    return record_size;
}
