// The binary tree file: exact record layout, round trips, every error result on truncated
// or corrupt files, safe saving and deep nesting.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "persist/ptree.h"
#include "temp_folder.h"
#include "tree_shape.h"

namespace {

// Collects a tree's diagnostic lines, each followed by a line feed.
class Lines {
public:
    // The sink captures this, so the Lines object must outlive any tree that holds the sink.
    DiagnosticSink Sink() {
        return [this](std::string_view line) {
            text_ += line;
            text_ += '\n';
        };
    }
    // Take returns the collected text and empties it, so each check sees only the lines written
    // since the last Take.
    std::string Take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

// The value is stored little-endian, low byte first, so -1 gives four 0xFF bytes.
std::string Int32Bytes(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

// A record is six 4-byte fields, the 24-byte header, followed by the name and then the payload;
// size counts all of it, so "ab" with three payload bytes gives 24 + 2 + 3 = 29.
std::string Record(int32_t size, int32_t tag, int32_t level, int32_t children, int32_t name_length,
                   int32_t payload_size, const std::string& body) {
    return Int32Bytes(size) + Int32Bytes(tag) + Int32Bytes(level) + Int32Bytes(children) +
           Int32Bytes(name_length) + Int32Bytes(payload_size) + body;
}

// "ab" (tag 5, payload 1 2 3) with the child "c" (tag -1), then the top-level node "d".
std::string SampleFile() {
    // Records follow in depth-first order: the child count of 1 on "ab" makes the next record its
    // child, and "d" follows at the top level, for 29 + 25 + 25 = 79 bytes in all.
    return Record(29, 5, 0, 1, 2, 3, std::string("ab\x01\x02\x03", 5)) +
           Record(25, -1, 1, 0, 1, 0, "c") + Record(25, 0, 0, 0, 1, 0, "d");
}

void BuildSample(ptree& tree) {
    pnode* ab = tree.AddNode(std::make_unique<pnode>("ab", 5));
    const uint8_t payload[3] = {1, 2, 3};
    ab->SetPayload(3, payload);
    tree.AddNode(std::make_unique<pnode>("c", -1), ab);
    tree.AddNode(std::make_unique<pnode>("d"));
}

TEST(TreeFile, WritesTheExactRecordLayout) {
    ptree tree;
    BuildSample(tree);
    std::string bytes;
    EXPECT_EQ(tree.Write(bytes), static_cast<int32_t>(SampleFile().size()));
    EXPECT_EQ(bytes, SampleFile());
}

// Save's result equals the file size, and Load returns the same count and appends the loaded nodes
// after the tree's existing top-level ones; no file named path plus ".tmp~" is left behind.
TEST(TreeFile, SaveAndLoadRoundTripAndLoadAppends) {
    TempFolder folder;
    const std::string path = folder.File("tree.bin");
    ptree saved;
    Build(saved, "a(b(c d) e) f(g)");
    Node(saved, "d")->SetPayloadText("value text");
    Node(saved, "g")->SetTag(-77);
    Node(saved, "b")->SetPayloadInt32(123);
    const int32_t bytes = saved.Save(path.c_str());
    EXPECT_EQ(bytes, static_cast<int32_t>(std::filesystem::file_size(path)));

    ptree loaded;
    Build(loaded, "old");
    EXPECT_EQ(loaded.Load(path.c_str()), bytes);
    EXPECT_EQ(Shape(loaded), "old a(b(c d) e) f(g)");  // levels come from the position
    EXPECT_EQ(Node(loaded, "d")->PayloadText(), "value text");
    EXPECT_EQ(Node(loaded, "g")->Tag(), -77);
    EXPECT_EQ(Node(loaded, "b")->PayloadInt32(), 123);
    EXPECT_EQ(Node(loaded, "c")->PayloadSize(), 0);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp~"));
}

// Header levels 99 and -5 are ignored; only the child count places b under a, and the result is 25
// + 25 = 50 bytes.
TEST(TreeFile, LevelsInTheFileAreIgnored) {
    ptree tree;
    const std::string file = Record(25, 0, 99, 1, 1, 0, "a") + Record(25, 0, -5, 0, 1, 0, "b");
    EXPECT_EQ(tree.Read(file), 50);
    EXPECT_EQ(Shape(tree), "a(b)");
}

// A missing file loads nothing, returns 0 and reports nothing. A path that cannot be opened as a
// file, here a folder, gives kTreeOpenError with one diagnostic line. Neither touches the tree.
TEST(TreeFile, MissingFileLoadsNothingAndUnreadableFileIsAnOpenError) {
    TempFolder folder;
    ptree tree;
    Build(tree, "keep");
    Lines lines;
    tree.SetDiagnosticSink(lines.Sink());
    EXPECT_EQ(tree.Load(folder.File("missing.bin").c_str()), 0);
    EXPECT_EQ(lines.Take(), "");
    const std::string folder_path = folder.Path().string();
    EXPECT_EQ(tree.Load(folder_path.c_str()), kTreeOpenError);  // a folder cannot be read
    EXPECT_EQ(lines.Take(), "Error opening file " + folder_path + "...\n");
    EXPECT_EQ(Shape(tree), "keep");

    // Without a sink the errors are the same and nothing is written anywhere.
    ptree quiet;
    testing::internal::CaptureStdout();
    EXPECT_EQ(quiet.Load(folder_path.c_str()), kTreeOpenError);
    EXPECT_EQ(quiet.Read(std::string_view("xy")), kTreeReadTreeError);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

struct CorruptCase {
    const char* what;
    std::string bytes;
    const char* node_message;
};

std::string Sample(std::size_t keep) {
    return SampleFile().substr(0, keep);
}

// Overwrites one header field; the offsets are 0 for size, 4 tag, 8 level, 12 child count, 16 name
// length and 20 payload size.
std::string SampleWith(std::size_t offset, int32_t value) {
    std::string bytes = SampleFile();
    bytes.replace(offset, 4, Int32Bytes(value));
    return bytes;
}

// Every case fails with kTreeReadTreeError and two diagnostic lines, and the tree keeps its old
// nodes. Error 1 appears where fewer than four bytes remain for a record's size, as with the three
// trailing bytes. Error 2 marks a cut or inconsistent record, with the bytes taken from that
// record counted. The size must equal 24 + name + payload exactly, so 30 and 28 both fail for the
// 29-byte record.
TEST(TreeFile, CorruptFilesGiveErrorsAndLeaveTheTreeAlone) {
    const CorruptCase cases[] = {
        {"2 bytes", Sample(2), "Readed 2 byte(s), Error 1)"},
        {"header cut", Sample(10), "Readed 10 byte(s), Error 2 )"},
        {"name cut", Sample(25), "Readed 24 byte(s), Error 2 )"},
        {"payload cut", Sample(28), "Readed 24 byte(s), Error 2 )"},
        // A claimed child needs at least a header's worth of file left.
        {"child missing", Sample(29), "Readed 24 byte(s), Error 2 )"},
        {"child cut", Sample(40), "Readed 24 byte(s), Error 2 )"},
        {"second child missing",
         Record(24, 0, 0, 2, 0, 0, "") + Record(49, 0, 0, 0, 25, 0, std::string(25, 'x')),
         "Readed 0 byte(s), Error 1)"},
        {"trailing bytes", SampleFile() + "xyz", "Readed 3 byte(s), Error 1)"},
        {"record size too big", SampleWith(0, 30), "Readed 24 byte(s), Error 2 )"},
        {"record size too small", SampleWith(0, 28), "Readed 24 byte(s), Error 2 )"},
        {"record size negative", SampleWith(0, -1), "Readed 24 byte(s), Error 2 )"},
        {"name length negative", SampleWith(16, -2), "Readed 24 byte(s), Error 2 )"},
        {"name length huge", SampleWith(16, 0x7FFFFFF0), "Readed 24 byte(s), Error 2 )"},
        {"payload size negative", SampleWith(20, -3), "Readed 24 byte(s), Error 2 )"},
        {"payload size huge", SampleWith(20, 0x7FFFFFFF), "Readed 24 byte(s), Error 2 )"},
        {"sizes overflow together",
         Record(24 + 2 + 3, 0, 0, 0, 0x7FFFFFFF, 0x7FFFFFFF, "ab\x01\x02\x03"),
         "Readed 24 byte(s), Error 2 )"},
        {"children negative", SampleWith(12, -1), "Readed 24 byte(s), Error 2 )"},
        {"children more than the file holds", SampleWith(12, 1000000000),
         "Readed 24 byte(s), Error 2 )"},
        {"name over the limit",
         Record(24 + kTreeMaxNameLength + 1, 0, 0, 0, kTreeMaxNameLength + 1, 0,
                std::string(kTreeMaxNameLength + 1, 'n')),
         "Readed 24 byte(s), Error 2 )"},
    };
    for (const CorruptCase& c : cases) {
        ptree tree;
        Build(tree, "keep(me)");
        Lines lines;
        tree.SetDiagnosticSink(lines.Sink());
        EXPECT_EQ(tree.Read(c.bytes), kTreeReadTreeError) << c.what;
        EXPECT_EQ(lines.Take(),
                  std::string("Error reading node (") + c.node_message + "\nError reading tree\n")
            << c.what;
        EXPECT_EQ(Shape(tree), "keep(me)") << c.what;
    }
}

// pnode::Read consumes one record and its children from the view. Three bytes cannot hold the
// size, 23 cannot hold the header, and a size of 5 is below the header. With 29 bytes the claimed
// child is missing, while 54 = 29 + 25 reads "ab" with "c" and stops before "d".
TEST(TreeFile, NodeReadGivesTheRecordErrorCodes) {
    struct Case {
        std::string bytes;
        int32_t result;
    };
    for (const Case& c :
         {Case{Sample(3), kTreeReadSizeError}, Case{Sample(23), kTreeReadHeaderError},
          Case{SampleWith(0, 5), kTreeReadHeaderError}, Case{Sample(29), kTreeReadHeaderError},
          Case{Sample(54), 54}}) {
        pnode node;
        std::string_view in = c.bytes;
        EXPECT_EQ(node.Read(in), c.result) << c.bytes.size();
        // A failed read leaves the node without children.
        if (c.result < 0) {
            EXPECT_FALSE(node.HasChildren());
        }
    }
}

TEST(TreeFile, DeepNestingReadsAndWritesWithoutRecursion) {
    constexpr int kDeep = 100000;
    std::string file;
    for (int i = 0; i < kDeep; ++i)
        file += Record(25, i, 0, i + 1 < kDeep ? 1 : 0, 1, 0, "n");
    ptree tree;
    EXPECT_EQ(tree.Read(file), static_cast<int32_t>(file.size()));
    EXPECT_EQ(tree.CountAll(), kDeep);
    const pnode* deepest = tree.First();
    while (deepest->FirstChild())
        deepest = deepest->FirstChild();
    EXPECT_EQ(deepest->Level(), kDeep - 1);
    EXPECT_EQ(deepest->Tag(), kDeep - 1);

    std::string written;
    EXPECT_EQ(tree.Write(written), static_cast<int32_t>(file.size()));
    // Same records except the levels, which are now the real ones.
    EXPECT_EQ(written.substr(written.size() - 25 + 8, 4), Int32Bytes(kDeep - 1));

    // A file that claims the depth but stops short fails cleanly.
    ptree partial;
    // Cutting the final byte makes the deepest record fail, and none of the partly read chain is
    // left in the tree.
    EXPECT_EQ(partial.Read(std::string_view(file).substr(0, file.size() - 1)), kTreeReadTreeError);
    EXPECT_TRUE(partial.IsEmpty());
}

TEST(TreeFile, SaveReplacesSafelyAndFailureKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("tree.bin");
    TempFolder::WriteBytes(path, "old contents");
    ptree tree;
    BuildSample(tree);
    // Saving over an existing file replaces its contents.
    EXPECT_EQ(tree.Save(path.c_str()), static_cast<int32_t>(SampleFile().size()));
    EXPECT_EQ(TempFolder::ReadBytes(path), SampleFile());

    // The target is a folder: nothing can be renamed over it.
    const std::string blocked = folder.File("blocked");
    std::filesystem::create_directory(blocked);
    TempFolder::WriteBytes(blocked + "/inside", "x");
    // When the save fails, the folder and its contents stay as they were, and no temporary file
    // remains.
    EXPECT_EQ(tree.Save(blocked.c_str()), kTreeWriteError);
    EXPECT_EQ(TempFolder::ReadBytes(blocked + "/inside"), "x");
    EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp~"));

    // The folder does not exist.
    EXPECT_EQ(tree.Save(folder.File("no/such/folder.bin").c_str()), kTreeWriteError);
    // An empty path fails the same way, and none of these failures touch the file saved earlier.
    EXPECT_EQ(tree.Save(""), kTreeWriteError);
    EXPECT_EQ(TempFolder::ReadBytes(path), SampleFile());
}

TEST(TreeFile, NamesOverTheLimitAreNotWritten) {
    ptree tree;
    tree.AddNode(std::make_unique<pnode>(CalcString(std::string(kTreeMaxNameLength + 1, 'x'))));
    std::string bytes = "kept";
    // A name longer than kTreeMaxNameLength fails the whole write: the output string stays as it
    // was, and Save creates no file.
    EXPECT_EQ(tree.Write(bytes), kTreeWriteError);
    EXPECT_EQ(bytes, "kept");
    TempFolder folder;
    EXPECT_EQ(tree.Save(folder.File("t.bin").c_str()), kTreeWriteError);
    EXPECT_FALSE(std::filesystem::exists(folder.File("t.bin")));
}

}  // namespace
