/*
 * Tests cover the file helpers: WriteFileSafely, ReadWholeFile into either a string or a byte
 * vector with a size limit, RenameFile, and their FileError results. Each test works in a fresh
 * Folder, whose Names() shows that no file named by TemporaryFileName is left behind after success
 * or failure. The cases include an embedded NUL and empty content, and a limit just above and just
 * below the file size. They also include paths that are missing, empty, null or a folder, and a
 * non-empty folder blocking a rename.
 */
#include "support/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

TEST(FileIo, WritesSafelyAndReadsBackBothForms) {
    Folder folder;
    const std::string path = folder.File("a.bin");
    // The text has an embedded NUL and a CR LF pair, so the round trip shows no byte is dropped or
    // translated. The length 9 is passed explicitly because the literal alone would stop at the
    // NUL.
    const std::string text("one\0two\r\n", 9);
    ASSERT_EQ(WriteFileSafely(path.c_str(), text), FileError::None);
    EXPECT_EQ(Folder::Get(path), text);
    std::string read;
    ASSERT_EQ(ReadWholeFile(path.c_str(), 100, read), FileError::None);
    EXPECT_EQ(read, text);

    // Replacing: the new content, shorter, fully replaces the old one.
    const std::vector<uint8_t> bytes = {1, 2, 3};
    ASSERT_EQ(WriteFileSafely(path.c_str(), bytes), FileError::None);
    std::vector<uint8_t> back;
    ASSERT_EQ(ReadWholeFile(path.c_str(), 100, back), FileError::None);
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.bin"});

    // An empty file is written and read as empty.
    ASSERT_EQ(WriteFileSafely(path.c_str(), std::string_view()), FileError::None);
    // The buffer is preset so the check proves the output is cleared, not merely left empty.
    read = "stale";
    EXPECT_EQ(ReadWholeFile(path.c_str(), 100, read), FileError::None);
    EXPECT_EQ(read, "");
}

TEST(FileIo, ReadsRefuseWhatIsNotARegularFileOrTooLarge) {
    Folder folder;
    const std::string path = folder.File("big.bin");
    Folder::Put(path, std::string(200000, 'x'));  // more than one read chunk
    std::string data = "stale";
    // A limit equal to the file size is accepted. One byte less gives TooLarge and empties the
    // buffer.
    EXPECT_EQ(ReadWholeFile(path.c_str(), 200000, data), FileError::None);
    EXPECT_EQ(data.size(), 200000u);
    EXPECT_EQ(ReadWholeFile(path.c_str(), 199999, data), FileError::TooLarge);
    EXPECT_TRUE(data.empty());  // nothing half-read is handed over

    struct Case {
        std::string path;
        FileError error;
    };
    const Case cases[] = {
        {folder.File("missing.bin"), FileError::Missing},
        {folder.File("no/such/folder/x"), FileError::Missing},
        {"", FileError::Missing},
        {folder.File(""), FileError::CannotOpen},  // the folder itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> bytes = {9};
        EXPECT_EQ(ReadWholeFile(c.path.c_str(), 100, bytes), c.error);
        EXPECT_TRUE(bytes.empty());
    }
    EXPECT_EQ(ReadWholeFile(nullptr, 100, data), FileError::Missing);
    EXPECT_STREQ(FileErrorText(FileError::Missing), "cannot open the file");
    EXPECT_STREQ(FileErrorText(FileError::CannotReplace), "cannot replace the file");
}

TEST(FileIo, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    Folder folder;
    const std::string path = folder.File("state.xml");
    Folder::Put(path, "old");

    // A folder stands where the file should go: the rename fails.
    const std::string blocked = folder.File("blocked");
    std::filesystem::create_directory(blocked);
    // The blocking folder is made non-empty so the final rename onto it fails, which gives
    // CannotReplace while its content stays intact.
    Folder::Put(blocked + "/inside", "x");
    EXPECT_EQ(WriteFileSafely(blocked.c_str(), "new"), FileError::CannotReplace);
    EXPECT_EQ(Folder::Get(blocked + "/inside"), "x");

    // A missing parent folder, an empty path and a null path all fail with CannotCreate, and the
    // existing state.xml keeps "old".
    EXPECT_EQ(WriteFileSafely(folder.File("no/such/folder.xml").c_str(), "new"),
              FileError::CannotCreate);
    EXPECT_EQ(WriteFileSafely("", "new"), FileError::CannotCreate);
    EXPECT_EQ(WriteFileSafely(nullptr, "new"), FileError::CannotCreate);
    EXPECT_EQ(Folder::Get(path), "old");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"blocked", "state.xml"}));

    // A temporary left by an interrupted save is replaced.
    Folder::Put(TemporaryFileName(path.c_str()), "half-written");
    EXPECT_EQ(WriteFileSafely(path.c_str(), "new"), FileError::None);
    EXPECT_EQ(Folder::Get(path), "new");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"blocked", "state.xml"}));
}

TEST(FileIo, RenameReplacesTheTargetAndReportsWhatFailed) {
    Folder folder;
    const std::string from = folder.File("state.xml");
    const std::string to = folder.File("state.xml.bad");
    Folder::Put(from, "damaged");
    Folder::Put(to, "older damage");
    // RenameFile overwrites an existing target, and afterwards only the target name is listed.
    EXPECT_EQ(RenameFile(from.c_str(), to.c_str()), FileError::None);
    EXPECT_EQ(Folder::Get(to), "damaged");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"state.xml.bad"}));

    // The source is already gone, and a null source is treated the same way: both give Missing.
    EXPECT_EQ(RenameFile(from.c_str(), to.c_str()), FileError::Missing);
    EXPECT_EQ(RenameFile(nullptr, to.c_str()), FileError::Missing);
    // A folder that is not empty cannot be replaced by a file.
    std::filesystem::create_directory(from);
    Folder::Put(from + "/x", "x");
    const std::string full = folder.File("full");
    std::filesystem::create_directory(full);
    Folder::Put(full + "/y", "y");
    // A file cannot replace a non-empty folder, and the failed rename leaves the source content
    // unchanged.
    EXPECT_EQ(RenameFile(to.c_str(), full.c_str()), FileError::CannotReplace);
    EXPECT_EQ(Folder::Get(to), "damaged");
}
