// The one walk of the General page's tree: the order it enters and leaves nodes in, how a visit
// ends it or grows the tree, and trees too deep for recursion.
#include <gtest/gtest.h>

#include <string>

#include "ui/sheet/MenuTreeNode.h"

namespace {

// The child points back to its parent, so a parent must keep its address once it has children.
// Nodes are held by unique_ptr, so the returned pointer stays valid when the list of children
// grows.
MenuTreeNode* AddChild(MenuTreeNode& parent, const char16_t* label) {
  auto child = std::make_unique<MenuTreeNode>();
  child->label = label;
  child->parent = &parent;
  return parent.children.emplace_back(std::move(child)).get();
}

// Menu(A(A1,A2),B)
struct SmallTree {
  SmallTree() {
    menu.label = u"Menu";
    MenuTreeNode* a = AddChild(menu, u"A");
    AddChild(*a, u"A1");
    AddChild(*a, u"A2");
    AddChild(menu, u"B");
  }
  MenuTreeNode menu;
};

// Copies each code unit into a char, which is right only for the ASCII labels used here.
std::string Ascii(const Text& text) { return std::string(text.begin(), text.end()); }

// "+X" where the walk enters X, "-X" where it leaves it.
std::string Trace(MenuTreeNode& top, const std::u16string& stopAt = u"") {
  std::string trace;
  MenuTreeNode::Walk(
      top,
      [&](const MenuTreeNode& node) {
        // Recorded before the stop test, so the node that ends the walk still shows its "+". With
        // the default empty stopAt no node of the small tree matches, as all of them have labels.
        trace += "+" + Ascii(node.label);
        return node.label != stopAt;
      },
      [&](const MenuTreeNode& node) { trace += "-" + Ascii(node.label); });
  return trace;
}

TEST(MenuTreeNodeWalk, EntersParentsFirstAndLeavesThemAfterTheirChildren) {
  SmallTree tree;
  EXPECT_EQ(Trace(tree.menu), "+Menu+A+A1-A1+A2-A2-A+B-B-Menu");
  // Started at A, the walk ends with A and does not climb through the parent pointer to Menu or on
  // to B.
  EXPECT_EQ(Trace(*tree.menu.children[0]), "+A+A1-A1+A2-A2-A");
}

// After a stop nothing more is entered or left, so the ancestors still open get no "-" either.
TEST(MenuTreeNodeWalk, EndsAtOnceWhenAVisitSaysSo) {
  const struct {
    const char16_t* stopAt;
    const char* trace;
  } cases[] = {
      {u"Menu", "+Menu"},
      {u"A1", "+Menu+A+A1"},
      {u"B", "+Menu+A+A1-A1+A2-A2-A+B"},
  };
  for (const auto& each : cases) {
    SmallTree tree;
    EXPECT_EQ(Trace(tree.menu, each.stopAt), each.trace) << Ascii(each.stopAt);
  }
  SmallTree tree;
  // Walk returns false when a visit ended it and true when it ran to the end. The leave callback
  // may be omitted.
  EXPECT_FALSE(MenuTreeNode::Walk(tree.menu, [](MenuTreeNode& node) { return node.label != u"A2"; }));
  EXPECT_TRUE(MenuTreeNode::Walk(tree.menu, [](MenuTreeNode&) { return true; }));
}

TEST(MenuTreeNodeWalk, WalksTheChildrenAVisitGivesTheNodeItEnters) {
  MenuTreeNode top;
  top.label = u"x";
  std::string entered;
  MenuTreeNode::Walk(top, [&](MenuTreeNode& node) {
    entered += Ascii(node.label) + " ";
    // Labels grow by one letter per level and the growth ends at three, which gives 1 + 2 + 4 = 7
    // nodes. Walk therefore has to look at a node's children after the visit, not before.
    if (node.label.size() < 3) {
      AddChild(node, (node.label + u"a").c_str());
      AddChild(node, (node.label + u"b").c_str());
    }
    return true;
  });
  EXPECT_EQ(entered, "x xa xaa xab xb xba xbb ");
}

TEST(MenuTreeNodeWalk, GoesDownAndTearsDownAChainOfAnyDepth) {
  constexpr int kDepth = 200000;
  auto top = std::make_unique<MenuTreeNode>();
  MenuTreeNode* deepest = top.get();
  // Starts at 1 because the top node is the first of the kDepth nodes.
  for (int level = 1; level < kDepth; ++level) deepest = AddChild(*deepest, u"");
  int entered = 0;
  int left = 0;
  MenuTreeNode::Walk(
      *top, [&](MenuTreeNode&) { return ++entered, true; }, [&](MenuTreeNode&) { ++left; });
  EXPECT_EQ(entered, kDepth);
  EXPECT_EQ(left, kDepth);
  // Destroys the whole chain inside the test. Plain nested destructors would recurse once per
  // level, so the teardown needs a loop just as the walk does.
  top.reset();
}

}  // namespace
