/*
 * Implements whole-file reading and safe writing on the calls of file_system.h. Reading checks the
 * path's kind first, then reads fixed chunks until a short read, testing the cap before each
 * append. Writing uses TemporaryFileName, CreateNewFile and ReplaceFileWith, and every failing
 * path removes the temporary.
 */
#include "support/file_io.h"

#include <cstdio>

#include "support/file_system.h"

namespace {

struct FileErrorRow {
    FileError error;
    const char* text;
};
constexpr FileErrorRow kFileErrorTexts[] = {
    {FileError::None, ""},
    {FileError::Missing, "cannot open the file"},
    {FileError::CannotOpen, "cannot open the file"},
    {FileError::CannotRead, "cannot read the file"},
    {FileError::TooLarge, "the file is too large"},
    {FileError::CannotCreate, "cannot create the file"},
    {FileError::CannotWrite, "cannot write the file"},
    {FileError::CannotReplace, "cannot replace the file"},
};

// Whether path names a regular file (links followed): Missing, CannotOpen or None.
FileError CheckRegularFile(const char* path) {
    // A null or empty path counts as nothing there.
    if (!path || !*path) return FileError::Missing;
    switch (KindOfPath(path)) {
        case PathKind::Missing:
            return FileError::Missing;
        case PathKind::Regular:
            return FileError::None;
        // A folder, device or pipe has no length to trust, and opening a pipe may block.
        case PathKind::Other:
            break;
    }
    return FileError::CannotOpen;
}

// Reads into any contiguous byte container (std::string or std::vector<uint8_t>).
template <typename Bytes>
FileError ReadInto(const char* path, std::size_t max_size, Bytes& data) {
    data.clear();
    const FileError checked = CheckRegularFile(path);
    if (checked != FileError::None) return checked;
    std::FILE* file = OpenFileForReading(path);
    if (!file) return FileError::CannotOpen;
    FileError result = FileError::None;
    char chunk[64 * 1024];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        // data.size() never exceeds max_size, so the subtraction cannot wrap. With a cap of
        // 100000, a second full chunk of 65536 meets 34464 left and gives TooLarge before anything
        // past the cap is stored.
        if (got > max_size - data.size()) {
            result = FileError::TooLarge;
            break;
        }
        data.insert(data.end(), chunk, chunk + got);
        // A short read ends the loop, and ferror tells a failure from the end of the file. A
        // length that is a multiple of the chunk ends with a read of 0.
        if (got < sizeof chunk) {
            if (std::ferror(file)) result = FileError::CannotRead;
            break;
        }
    }
    std::fclose(file);
    if (result != FileError::None) data.clear();
    return result;
}

}  // namespace

const char* FileErrorText(FileError error) {
    for (const FileErrorRow& row : kFileErrorTexts) {
        // Linear search; a value missing from the table gives an empty text.
        if (row.error == error) return row.text;
    }
    return "";
}

std::string TemporaryFileName(const char* path) {
    return std::string(path ? path : "") + ".tmp~";
}

FileError ReadWholeFile(const char* path, std::size_t max_size, std::string& data) {
    return ReadInto(path, max_size, data);
}

FileError ReadWholeFile(const char* path, std::size_t max_size, std::vector<uint8_t>& data) {
    return ReadInto(path, max_size, data);
}

FileError RenameFile(const char* from, const char* to) {
    if (!from || !*from || !to || !*to) return FileError::Missing;
    // Checked first so that a missing source reports Missing rather than CannotReplace.
    if (KindOfPath(from) == PathKind::Missing) return FileError::Missing;
    return ReplaceFileWith(from, to) ? FileError::None : FileError::CannotReplace;
}

FileError WriteFileSafely(const char* path, std::span<const uint8_t> data) {
    if (!path || !*path) return FileError::CannotCreate;
    const std::string temp = TemporaryFileName(path);
    // A temporary left by an interrupted save goes first; the new one is then created
    // exclusively, so a link planted under its name is never followed.
    RemoveFile(temp.c_str());
    std::FILE* file = CreateNewFile(temp.c_str());
    if (!file) return FileError::CannotCreate;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // Each call comes before ok in the &&, so flush, error check and close always run and the file
    // is closed even after a failed write.
    ok = std::fflush(file) == 0 && ok;
    ok = !std::ferror(file) && ok;
    ok = std::fclose(file) == 0 && ok;
    FileError result = ok ? FileError::None : FileError::CannotWrite;
    if (ok) {
        // Replaces an existing file in one step.
        if (!ReplaceFileWith(temp.c_str(), path)) result = FileError::CannotReplace;
    }
    // Covers a failed write as well as a failed rename. On success the rename has already moved
    // the temporary away.
    if (result != FileError::None) RemoveFile(temp.c_str());
    return result;
}

FileError WriteFileSafely(const char* path, std::string_view data) {
    return WriteFileSafely(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}
