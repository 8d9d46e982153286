// The binary tree file reader on arbitrary bytes: never a crash, overread or huge
// allocation. A tree that reads must write back and read again to the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persist/ptree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ptree tree;
    // Every diagnostic line is composed (and checked to be one line), none is printed.
    tree.SetDiagnosticSink([](std::string_view line) {
        if (line.empty() || line.find('\n') != std::string_view::npos) std::abort();
    });
    const int32_t read = tree.Read(bytes);
    if (read < 0) {
        if (read != kTreeReadTreeError || !tree.IsEmpty()) std::abort();
        return 0;
    }
    if (static_cast<size_t>(read) != size) std::abort();

    std::string written;
    if (tree.Write(written) < 0) std::abort();
    ptree again;
    if (again.Read(written) != static_cast<int32_t>(written.size())) std::abort();
    std::string rewritten;
    again.Write(rewritten);
    if (rewritten != written || again.CountAll() != tree.CountAll()) std::abort();
    std::size_t dumped = 0;
    tree.Dump([&dumped](std::string_view line) { dumped += line.size(); });
    if (dumped == 0) std::abort();
    return 0;
}
