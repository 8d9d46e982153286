// What only POSIX file systems have: pipes and symbolic links.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_io.h"
#include "support/temp_folder.h"

TEST(FileIoPosix, APipeIsNeverOpened) {
    Folder folder;
    const std::string fifo = folder.File("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<uint8_t> bytes = {9};
    EXPECT_EQ(ReadWholeFile(fifo.c_str(), 100, bytes), FileError::CannotOpen);
    EXPECT_TRUE(bytes.empty());
}

TEST(FileIoPosix, ALinkPlantedAsTheTemporaryIsNeverWrittenThrough) {
    Folder folder;
    const std::string path = folder.File("state.xml");
    Folder::Put(path, "old");
    // A temporary left by an interrupted save is replaced, and a link planted under the
    // temporary's name is never written through.
    const std::string victim = folder.File("victim");
    Folder::Put(victim, "untouched");
    std::filesystem::create_symlink(victim, TemporaryFileName(path.c_str()));
    EXPECT_EQ(WriteFileSafely(path.c_str(), "new"), FileError::None);
    EXPECT_EQ(Folder::Get(path), "new");
    EXPECT_EQ(Folder::Get(victim), "untouched");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"state.xml", "victim"}));
}
