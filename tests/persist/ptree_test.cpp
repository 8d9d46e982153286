// Structure of generic trees: adding, inserting, moving, removing, counting, levels,
// navigation, search, payloads and the dump.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persist/ptree.h"
#include "tree_shape.h"

namespace {

std::unique_ptr<pnode> New(const char* name) {
    return std::make_unique<pnode>(name);
}

// AddNode with no parent appends at the top level, and with a parent it appends as the last child.
// Count covers top-level nodes only, while CountAll and CountSubtree count every node;
// CountSubtree includes the node itself, so a, b, c and d give 4.
TEST(PtreeBuild, AddAppendsAtTopLevelOrAsLastChildWithLevels) {
    ptree tree;
    EXPECT_TRUE(tree.IsEmpty());
    pnode* a = tree.AddNode(New("a"));
    pnode* b = tree.AddNode(New("b"), a);
    tree.AddNode(New("c"), a);
    tree.AddNode(New("d"), b);
    tree.AddNode(New("e"));
    // Shape writes siblings in order, with each node's children in parentheses after it.
    EXPECT_EQ(Shape(tree), "a(b(d) c) e");
    EXPECT_EQ(tree.Count(), 2);
    EXPECT_EQ(tree.CountAll(), 5);
    EXPECT_EQ(a->ChildCount(), 2);
    EXPECT_EQ(a->Parent(), nullptr);
    // Sibling links run along one list: b is its own first sibling, and a's last sibling is the
    // top-level e.
    EXPECT_EQ(b->FirstSibling(), b);
    EXPECT_EQ(b->LastSibling()->Name(), "c");
    EXPECT_EQ(a->LastSibling()->Name(), "e");
    EXPECT_EQ(a->CountSubtree(), 4);
    // Contains looks through all descendants, not just direct children, and a sibling is not
    // contained.
    EXPECT_TRUE(a->Contains(Node(tree, "d")));
    EXPECT_FALSE(b->Contains(Node(tree, "c")));
}

// A parent from another tree or a null node makes AddNode return null and leaves both trees as
// they were.
TEST(PtreeBuild, ForeignParentIsRefused) {
    ptree one;
    ptree other;
    pnode* foreign = other.AddNode(New("x"));
    EXPECT_EQ(one.AddNode(New("a"), foreign), nullptr);
    EXPECT_TRUE(one.IsEmpty());
    EXPECT_EQ(other.CountAll(), 1);
    EXPECT_EQ(one.AddNode(nullptr), nullptr);
}

struct InsertCase {
    const char* existing;
    bool before;
    const char* expected;
};

class PtreeInsert : public testing::TestWithParam<InsertCase> {};

// The new node takes the parent of the existing one, lands right beside it and keeps its payload;
// six built nodes plus N gives CountAll 7.
TEST_P(PtreeInsert, TakesPlaceAndParentOfExisting) {
    ptree tree;
    Build(tree, "a(b c(x) d) e");
    pnode* existing = Node(tree, GetParam().existing);
    ASSERT_NE(existing, nullptr);
    auto node = std::make_unique<pnode>("N");
    node->SetPayloadInt32(7);
    pnode* added = GetParam().before ? tree.InsertNodeBefore(std::move(node), existing)
                                     : tree.InsertNodeAfter(std::move(node), existing);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Shape(tree), GetParam().expected);
    EXPECT_EQ(added->PayloadInt32(), 7);
    EXPECT_EQ(tree.CountAll(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PtreeInsert,
    testing::Values(InsertCase{"b", true, "a(N b c(x) d) e"},   // first child
                    InsertCase{"c", true, "a(b N c(x) d) e"},   // middle
                    InsertCase{"d", true, "a(b c(x) N d) e"},   // before the last
                    InsertCase{"b", false, "a(b N c(x) d) e"},  // after the first
                    InsertCase{"d", false, "a(b c(x) d N) e"},  // after the last
                    InsertCase{"x", true, "a(b c(N x) d) e"},   // only child
                    InsertCase{"x", false, "a(b c(x N) d) e"},  // after the only child
                    InsertCase{"a", true, "N a(b c(x) d) e"},   // first top-level node
                    InsertCase{"e", false, "a(b c(x) d) e N"}));

// A null or foreign existing node makes both insert calls return null, and the other tree is not
// touched.
TEST(PtreeInsert, RefusedForNodesOutsideTheTree) {
    ptree tree;
    ptree other;
    pnode* foreign = other.AddNode(New("x"));
    EXPECT_EQ(tree.InsertNodeBefore(New("n"), foreign), nullptr);
    EXPECT_EQ(tree.InsertNodeAfter(New("n"), nullptr), nullptr);
    EXPECT_EQ(Shape(other), "x");
}

struct MoveCase {
    const char* node;
    const char* new_parent;  // null: the top level
    bool accepted;
    const char* expected;
};

class PtreeMove : public testing::TestWithParam<MoveCase> {};

// MoveNode appends the node and its subtree as the last child of the new parent, or at the top
// level for null, and relevels the subtree. It is refused when the new parent is the node or lies
// inside it, which leaves the tree unchanged; the count stays 8 either way.
TEST_P(PtreeMove, AppendsAsLastChildOfNewParent) {
    ptree tree;
    Build(tree, "a(b c(x y(z)) d) e");
    const MoveCase& move = GetParam();
    pnode* new_parent = move.new_parent ? Node(tree, move.new_parent) : nullptr;
    EXPECT_EQ(tree.MoveNode(Node(tree, move.node), new_parent), move.accepted);
    EXPECT_EQ(Shape(tree), move.expected);  // also checks every level below the moved node
    EXPECT_EQ(tree.CountAll(), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PtreeMove,
    testing::Values(MoveCase{"b", "d", true, "a(c(x y(z)) d(b)) e"},
                    MoveCase{"c", "e", true, "a(b d) e(c(x y(z)))"},     // levels shift
                    MoveCase{"y", nullptr, true, "a(b c(x) d) e y(z)"},  // to the top level
                    MoveCase{"e", "z", true, "a(b c(x y(z(e))) d)"},     // levels grow
                    MoveCase{"x", "c", true, "a(b c(y(z) x) d) e"},      // within its parent
                    MoveCase{"c", "z", false, "a(b c(x y(z)) d) e"},     // into itself
                    MoveCase{"c", "c", false, "a(b c(x y(z)) d) e"}));

// RemoveNode drops the node with all its descendants, so removing c also drops x, y and z; each
// case starts from a fresh tree.
TEST(PtreeRemove, UnlinksAndDeletesSubtree) {
    struct Case {
        const char* node;
        const char* expected;
    };
    for (const Case& c :
         {Case{"c", "a(b d) e"}, Case{"b", "a(c(x y(z)) d) e"}, Case{"d", "a(b c(x y(z))) e"},
          Case{"a", "e"}, Case{"e", "a(b c(x y(z)) d)"}, Case{"z", "a(b c(x y) d) e"}}) {
        ptree tree;
        Build(tree, "a(b c(x y(z)) d) e");
        EXPECT_TRUE(tree.RemoveNode(Node(tree, c.node))) << c.node;
        EXPECT_EQ(Shape(tree), c.expected) << c.node;
    }
}

TEST(PtreeRemove, RefusesForeignNodesAndDetachHandsSubtreeOver) {
    ptree tree;
    ptree other;
    Build(tree, "a(b c(x)) e");
    Build(other, "q");
    EXPECT_FALSE(tree.RemoveNode(other.First()));
    EXPECT_FALSE(tree.RemoveNode(nullptr));

    // DetachNode hands ownership of the subtree to the caller. The detached root then has no tree,
    // no parent and level -1, and this tree refuses to detach or move it again.
    std::unique_ptr<pnode> c = tree.DetachNode(Node(tree, "c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Shape(tree), "a(b) e");
    EXPECT_EQ(c->Tree(), nullptr);
    EXPECT_EQ(c->Level(), -1);
    EXPECT_EQ(c->Parent(), nullptr);
    EXPECT_EQ(tree.DetachNode(c.get()), nullptr);
    EXPECT_FALSE(tree.MoveNode(c.get(), nullptr));

    // The detached subtree keeps its children and can be added whole to another tree.
    other.AddNode(std::move(c), other.First());
    EXPECT_EQ(Shape(other), "q(c(x))");
}

TEST(PtreeClear, EmptiesAndTreeStaysUsable) {
    ptree tree;
    Build(tree, "a(b c(x)) e");
    tree.Clear();
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_EQ(tree.CountAll(), 0);
    Build(tree, "f");
    EXPECT_EQ(Shape(tree), "f");
}

// Find walks forward along the sibling list from start, or from the first top-level node when none
// is given. It tests start itself but never children or earlier siblings, and a start outside the
// tree gives null.
TEST(PtreeFind, SearchesTheSiblingListFromStart) {
    ptree tree;
    Build(tree, "a(k b k) b c");
    pnode* a = tree.First();
    EXPECT_EQ(tree.Find("b"), Node(tree, "c")->Prev());  // the top-level b
    EXPECT_EQ(tree.Find("k"), nullptr);                  // children are not searched
    pnode* first_k = tree.Find("k", a->FirstChild());
    ASSERT_NE(first_k, nullptr);
    EXPECT_EQ(first_k, a->FirstChild());  // start itself counts
    EXPECT_EQ(tree.Find("k", first_k->Next()), a->LastChild());
    EXPECT_EQ(tree.Find("a", a->Next()), nullptr);  // earlier siblings are not
    ptree other;
    EXPECT_EQ(other.Find("a", a), nullptr);
}

// The two-argument constructor sets the tag; an empty payload reads as null with size 0, and
// PayloadInt32 returns its argument whenever fewer than four bytes are held.
TEST(PnodePayload, OwnedCopiesAndConvenienceForms) {
    pnode node("n", 13);
    EXPECT_EQ(node.Tag(), 13);
    EXPECT_EQ(node.Payload(), nullptr);
    EXPECT_EQ(node.PayloadSize(), 0);
    EXPECT_EQ(node.PayloadInt32(-5), -5);

    char bytes[3] = {'x', 'y', 'z'};
    node.SetPayload(3, bytes);
    bytes[0] = 'q';  // the node holds its own copy
    ASSERT_EQ(node.PayloadSize(), 3);
    EXPECT_EQ(node.Payload()[0], 'x');
    EXPECT_EQ(node.PayloadInt32(-5), -5);  // shorter than 4 bytes

    node.SetPayloadInt32(-123456);
    EXPECT_EQ(node.PayloadSize(), 4);
    EXPECT_EQ(node.PayloadInt32(), -123456);

    node.SetPayloadText("1.5");
    EXPECT_EQ(node.PayloadSize(), 4);  // with its NUL
    EXPECT_EQ(node.PayloadText(), "1.5");

    // TakePayload moves the bytes out and empties the node; a null source still sets the size, and
    // a negative size leaves the payload empty.
    std::vector<uint8_t> taken = node.TakePayload();
    EXPECT_EQ(taken.size(), 4u);
    EXPECT_EQ(node.PayloadSize(), 0);
    node.SetPayload(2, nullptr);
    EXPECT_EQ(node.PayloadSize(), 2);
    node.ForgetPayload();
    EXPECT_EQ(node.Payload(), nullptr);
    node.SetPayload(-1, bytes);
    EXPECT_EQ(node.PayloadSize(), 0);
}

std::string DumpText(const ptree& tree) {
    std::string text;
    tree.Dump([&text](std::string_view line) {
        text += line;
        text += '\n';
    });
    return text;
}

// An empty tree dumps one fixed line. Otherwise a header gives the top-level count and CountAll,
// and each node shows as [name];Level=n indented by 1 + 3 times its level in spaces, so c at level
// 2 gets 7.
TEST(PtreeDump, PrintsCountsAndIndentedNodes) {
    ptree tree;
    EXPECT_EQ(DumpText(tree), "There are no nodes in this tree...\n");
    Build(tree, "a(b(c)) d");
    EXPECT_EQ(DumpText(tree),
              "Tree contents 2 (All=4) elements...\n"
              " [a];Level=0\n"
              "    [b];Level=1\n"
              "       [c];Level=2\n"
              " [d];Level=0\n");
    testing::internal::CaptureStdout();
    tree.Dump(DiagnosticSink());  // no sink: nothing is composed or written
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A chain of this depth overflows the call stack of any recursive walk.
constexpr int kDeep = 100000;

// Each new node becomes the child of the one before, so the last one added sits at level kDeep -
// 1, with the first at level 0.
TEST(PtreeDeep, ChainOfHundredThousandLevelsIsHandledWithoutRecursion) {
    auto tree = std::make_unique<ptree>();
    pnode* parent = nullptr;
    for (int i = 0; i < kDeep; ++i)
        parent = tree->AddNode(std::make_unique<pnode>("n"), parent);
    EXPECT_EQ(parent->Level(), kDeep - 1);
    EXPECT_EQ(tree->CountAll(), kDeep);

    // Moving the whole chain under a new top-level node relevels every node.
    pnode* top = tree->AddNode(New("top"));
    // Moving the first top-level node under top lowers the whole chain by one level, so the
    // deepest node reaches kDeep.
    ASSERT_TRUE(tree->MoveNode(tree->First(), top));
    EXPECT_EQ(parent->Level(), kDeep);
    EXPECT_FALSE(tree->MoveNode(top, parent));  // into its own subtree

    // Counts every dumped byte including the line feeds; the total stays under 200 bytes per node
    // only because the indentation is capped.
    std::size_t dumped = 0;
    tree->Dump([&dumped](std::string_view line) { dumped += line.size() + 1; });
    // The indentation stops growing at a fixed depth, so the dump stays linear.
    EXPECT_LT(dumped, 200u * (kDeep + 1));

    std::unique_ptr<pnode> chain = tree->DetachNode(top->FirstChild());
    EXPECT_EQ(chain->CountSubtree(), kDeep);
    chain.reset();  // a detached deep chain is destroyed without recursion
    tree->AddNode(New("x"), top);
    for (int i = 0; i < kDeep; ++i)
        parent = tree->AddNode(std::make_unique<pnode>("n"), top);
    tree.reset();  // and so is a tree holding one
}

}  // namespace
