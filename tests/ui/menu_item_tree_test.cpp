// The General page's tree without its window: the proposals for new captions, where Add puts an
// item, what Move Up and Move Down do and allow, the expanded flags read back, and the records
// that Copy and Paste exchange.
#include <QtTest>

#include "support/MenuNotation.h"
#include "ui/sheet/MenuItemTree.h"

namespace {

constexpr char kDefaults[] = "Email,Facebook,Instagram,Twitter,YouTube";

using menu_notation::Describe;
using menu_notation::Parse;

// The first node below "Menu" with that caption, in pre-order; "Menu" for "Menu", null for "".
MenuTreeNode* FindNode(MenuItemTree& tree, const QString& caption) {
  // Answered before the walk, which skips the root; an item that itself bore the caption "Menu"
  // could not be found by this helper.
  if (caption == u"Menu") return tree.Root();
  MenuTreeNode* found = nullptr;
  MenuTreeNode::Walk(*tree.Root(), [&](MenuTreeNode& node) {
    if (!tree.IsRoot(&node) && QString::fromStdU16String(node.label) == caption) found = &node;
    return !found;
  });
  return found;
}

// Reads everything below the root, without "Menu" itself, into one string. Comparing that string
// checks order, nesting and expanded flags at once: in "A-(A1)" the dash marks A as collapsed.
// URLs, targets, icons and titles do not show in it, so tests of those look at the items.
QString Read(const MenuItemTree& tree) {
  CMenuItemArray items;
  tree.ReadTree(tree.Root(), items);
  return Describe(items);
}

// Without a selection this is a null QString, which QCOMPARE treats as equal to an empty one, so
// rows with nothing selected need no branch of their own.
QString SelectedCaption(const MenuItemTree& tree) {
  return tree.Selected() ? QString::fromStdU16String(tree.Selected()->label) : QString();
}

// m_strTitle is not filled, so a title found later on an added or edited node must have come from
// the tree, not from the test.
CMenuItem Texts(const char16_t* text, const char16_t* url, const char16_t* target, const char16_t* icon) {
  CMenuItem texts;
  texts.m_strText = text;
  texts.m_strURL = url;
  texts.m_strTarget = target;
  texts.m_strIcon = icon;
  return texts;
}

}  // namespace

// Qt Test calls each private slot as a test; one with a partner ending in _data runs once for
// every row, with QFETCH reading the columns by name. Each run loads a fresh tree, so no test
// depends on what another did to its nodes.
class MenuItemTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void proposesTheFirstItemNumberNoNodeBears_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("the defaults") << kDefaults << "Item1";
    QTest::newRow("an empty menu") << ""
                                   << "Item1";
    QTest::newRow("Item1 taken") << "Item1"
                                 << "Item2";
    QTest::newRow("taken in other letter case") << "iTEM1,ITEM2"
                                                << "Item3";
    QTest::newRow("taken deep down") << "A(B(C(Item1)))"
                                     << "Item2";
    // The smallest free number wins, not the highest one plus one: with 1 and 3 taken the answer
    // is 2, not 4.
    QTest::newRow("a gap is filled") << "Item1,Item3"
                                     << "Item2";
    // The whole caption counts, not its beginning or its numeric value: neither Item10 nor Item01
    // blocks Item1.
    QTest::newRow("a longer number is another name") << "Item10,Item01"
                                                     << "Item1";
  }
  void proposesTheFirstItemNumberNoNodeBears() {
    QFETCH(QString, menu);
    QFETCH(QString, proposal);
    MenuItemTree tree;
    tree.Load(Parse(menu));
    QCOMPARE(QString::fromStdU16String(tree.MakeUniqueItemName()), proposal);
  }

  void addPutsTheItemLastBelowTheSelectedNode_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::newRow("nothing selected") << ""
                                      << "Email,Facebook-(F1),New";
    QTest::newRow("Menu selected") << "Menu"
                                   << "Email,Facebook-(F1),New";
    QTest::newRow("a leaf becomes a parent") << "Email"
                                             << "Email(New),Facebook-(F1)";
    // Facebook was loaded collapsed and loses its dash, because adding below a node opens it. When
    // the item goes elsewhere, Facebook keeps its dash.
    QTest::newRow("after the sub-items there") << "Facebook"
                                               << "Email,Facebook(F1,New)";
  }
  void addPutsTheItemLastBelowTheSelectedNode() {
    QFETCH(QString, selected);
    QFETCH(QString, after);
    MenuItemTree tree;
    tree.Load(Parse("Email,Facebook-(F1)"));
    // With nothing selected FindNode gives null, which leaves the tree without a selection;
    // AddItem then falls back to the root.
    tree.Select(FindNode(tree, selected));
    MenuTreeNode* added = tree.AddItem(Texts(u"New", u"./new.html", u"_blank", u"bell"));
    QCOMPARE(Read(tree), after);
    // AddItem leaves the selection where it was, so adding again puts the next item beside New,
    // not below it.
    QCOMPARE(SelectedCaption(tree), selected);
    QVERIFY(added->parent->expanded);
    // Texts set no title; the tree takes it from the caption.
    QVERIFY(added->item.m_strTitle == u"New");
    QVERIFY(added->item.m_strURL == u"./new.html");
    QVERIFY(added->item.m_strTarget == u"_blank");
    QVERIFY(added->item.m_strIcon == u"bell");
  }

  void editGivesTheNodeItsNewTextsAndTitle() {
    MenuItemTree tree;
    tree.Load(Parse(kDefaults));
    tree.Select(FindNode(tree, "Twitter"));
    QVERIFY(tree.CanEdit());
    tree.EditSelected(Texts(u"X", u"https://x.com", u"_self", u"twitter"));
    QCOMPARE(Read(tree), "Email,Facebook,Instagram,X,YouTube");
    const CMenuItem& item = tree.Selected()->item;
    QVERIFY(item.m_strTitle == u"X" && item.m_strURL == u"https://x.com");
    QVERIFY(item.m_strTarget == u"_self" && item.m_strIcon == u"twitter");
  }

  void editAndDeleteLeaveMenuAndNoSelectionAlone_data() {
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing selected") << "";
    QTest::newRow("Menu selected") << "Menu";
  }
  void editAndDeleteLeaveMenuAndNoSelectionAlone() {
    QFETCH(QString, selected);
    MenuItemTree tree;
    tree.Load(Parse(kDefaults));
    tree.Select(FindNode(tree, selected));
    QVERIFY(!tree.CanEdit());
    // Both commands are called although CanEdit is false: they must do nothing by themselves, not
    // rely on the caller to check first.
    tree.EditSelected(Texts(u"X", u"", u"", u""));
    tree.DeleteSelected();
    QCOMPARE(Read(tree), kDefaults);
    // Read leaves out the root, so a changed "Menu" caption would go unnoticed without this check.
    QVERIFY(tree.Root()->label == u"Menu");
  }

  // The next sibling is preferred as the new selection, then the previous one, then the parent.
  // Deleting A also takes A1, A1a and A2 and selects B; deleting A2, which has nothing after it,
  // selects A1.
  void deleteRemovesTheWholeSubtreeAndSelectsANeighbour_data() {
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("selected");
    QTest::newRow("with sub-items, next sibling selected") << "A"
                                                           << "B(B1)"
                                                           << "B";
    QTest::newRow("a last child, previous sibling selected") << "A2"
                                                             << "A(A1(A1a)),B(B1)"
                                                             << "A1";
    QTest::newRow("an only child, parent selected") << "B1"
                                                    << "A(A1(A1a),A2),B"
                                                    << "B";
    QTest::newRow("deep leaf") << "A1a"
                               << "A(A1,A2),B(B1)"
                               << "A1";
  }
  void deleteRemovesTheWholeSubtreeAndSelectsANeighbour() {
    QFETCH(QString, deleted);
    QFETCH(QString, after);
    QFETCH(QString, selected);
    MenuItemTree tree;
    tree.Load(Parse("A(A1(A1a),A2),B(B1)"));
    tree.Select(FindNode(tree, deleted));
    tree.DeleteSelected();
    QCOMPARE(Read(tree), after);
    QCOMPARE(SelectedCaption(tree), selected);
  }

  // Up needs a previous sibling and Down a next one under the same parent; the root and an empty
  // selection allow neither.
  void moveButtonsFollowTheSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("nothing selected") << "" << false << false;
    QTest::newRow("Menu") << "Menu" << false << false;
    QTest::newRow("first child") << "A" << false << true;
    QTest::newRow("middle child") << "B" << true << true;
    QTest::newRow("last child") << "C" << true << false;
    // A and C lie around B1's parent, but moves up and down do not cross levels, so B1 has nowhere
    // to go.
    QTest::newRow("an only sub-item") << "B1" << false << false;
  }
  void moveButtonsFollowTheSelection() {
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(bool, down);
    MenuItemTree tree;
    tree.Load(Parse("A,B(B1),C"));
    tree.Select(FindNode(tree, selected));
    QCOMPARE(tree.CanMoveUp(), up);
    QCOMPARE(tree.CanMoveDown(), down);
  }

  void movesSwapSiblingsAndCollapseTheMovedSubtree_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    // A moved node and its descendants arrive collapsed; the sibling it passed keeps its state.
    QTest::newRow("up: second child with its subtree") << "B" << true << "B-(B1-(B1a),B2),A(A1),C";
    QTest::newRow("up: last child") << "C" << true << "A(A1),C,B(B1(B1a),B2)";
    // B2 passes B1 and stays below B. B1 keeps its open state since it was passed, not moved.
    QTest::newRow("up: a sub-item stays on its level") << "B2" << true << "A(A1),B(B2,B1(B1a)),C";
    // A move that cannot be made also leaves the expanded flags alone: A is not collapsed here.
    QTest::newRow("up: the first child does nothing") << "A" << true << "A(A1),B(B1(B1a),B2),C";
    QTest::newRow("up: Menu does nothing") << "Menu" << true << "A(A1),B(B1(B1a),B2),C";
    QTest::newRow("up: no selection does nothing") << "" << true << "A(A1),B(B1(B1a),B2),C";
    QTest::newRow("down: first child") << "A" << false << "B(B1(B1a),B2),A-(A1),C";
    QTest::newRow("down: with its subtree") << "B" << false << "A(A1),C,B-(B1-(B1a),B2)";
    QTest::newRow("down: the last child does nothing") << "C" << false << "A(A1),B(B1(B1a),B2),C";
    QTest::newRow("down: a sub-item stays on its level") << "B1" << false << "A(A1),B(B2,B1-(B1a)),C";
  }
  void movesSwapSiblingsAndCollapseTheMovedSubtree() {
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(QString, after);
    MenuItemTree tree;
    tree.Load(Parse("A(A1),B(B1(B1a),B2),C"));
    tree.Select(FindNode(tree, selected));
    up ? tree.MoveUp() : tree.MoveDown();
    QCOMPARE(Read(tree), after);
    // The moved node, or the one that did not move, stays the selection.
    QCOMPARE(SelectedCaption(tree), selected);
  }

  // Left needs a parent other than the root, Right a previous sibling to become the new parent. B
  // has A before it and can go right; B1 lies below B and can go left, but is the first there.
  void levelButtonsFollowTheSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::newRow("nothing selected") << "" << false << false;
    QTest::newRow("Menu") << "Menu" << false << false;
    QTest::newRow("first top-level item") << "A" << false << false;
    QTest::newRow("second top-level item") << "B" << false << true;
    QTest::newRow("first sub-item") << "B1" << true << false;
  }
  void levelButtonsFollowTheSelection() {
    QFETCH(QString, selected);
    QFETCH(bool, left);
    QFETCH(bool, right);
    MenuItemTree tree;
    tree.Load(Parse("A,B(B1)"));
    tree.Select(FindNode(tree, selected));
    QCOMPARE(tree.CanMoveLeft(), left);
    QCOMPARE(tree.CanMoveRight(), right);
  }

  void levelMovesTakeTheSubtreeOneLevelUpOrDown_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("after");
    QTest::newRow("right: below the previous sibling, last") << "C" << false << "A(A1),B(B1(B1a),B2,C)";
    QTest::newRow("right: with its subtree, collapsed") << "B" << false << "A(A1,B-(B1-(B1a),B2)),C";
    QTest::newRow("right: the first child does nothing") << "A" << false << "A(A1),B(B1(B1a),B2),C";
    QTest::newRow("left: right after its parent") << "B1" << true << "A(A1),B(B2),B1-(B1a),C";
    // B1a leaves B1 and lands directly after it, before B2, not at the end of B. B1 is then a leaf
    // and reads without parentheses.
    QTest::newRow("left: from deep down") << "B1a" << true << "A(A1),B(B1,B1a,B2),C";
    QTest::newRow("left: a top-level item does nothing") << "C" << true << "A(A1),B(B1(B1a),B2),C";
  }
  void levelMovesTakeTheSubtreeOneLevelUpOrDown() {
    QFETCH(QString, selected);
    QFETCH(bool, left);
    QFETCH(QString, after);
    MenuItemTree tree;
    tree.Load(Parse("A(A1),B(B1(B1a),B2),C"));
    tree.Select(FindNode(tree, selected));
    left ? tree.MoveLeft() : tree.MoveRight();
    QCOMPARE(Read(tree), after);
    QCOMPARE(SelectedCaption(tree), selected);
  }

  void movedItemKeepsItsTexts() {
    MenuItemTree tree;
    tree.Load(Parse("A,B"));
    tree.Select(FindNode(tree, "B"));
    // The notation shows no URL, target or icon, so the node gets distinct ones here and the item
    // is checked field by field after the move.
    tree.EditSelected(Texts(u"B", u"mailto:b@example.com", u"_blank", u"envelope"));
    tree.MoveUp();
    CMenuItemArray items;
    tree.ReadTree(tree.Root(), items);
    QVERIFY(items[0].m_strText == u"B" && items[0].m_strTitle == u"B");
    QVERIFY(items[0].m_strURL == u"mailto:b@example.com");
    QVERIFY(items[0].m_strTarget == u"_blank" && items[0].m_strIcon == u"envelope");
  }

  void moveIntoItsOwnSubtreeIsRefused_data() {
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("newParent");
    QTest::newRow("into a child") << "A"
                                  << "A1";
    QTest::newRow("into a grandchild") << "A"
                                       << "A1a";
    QTest::newRow("Menu below an item") << "Menu"
                                        << "B";
  }
  void moveIntoItsOwnSubtreeIsRefused() {
    QFETCH(QString, node);
    QFETCH(QString, newParent);
    MenuItemTree tree;
    tree.Load(Parse("A(A1(A1a)),B"));
    // A null result reports the refusal. Below its own descendant a node would hang from itself
    // and be cut off from the root; the root is an ancestor of every other node, so no target fits
    // it.
    QCOMPARE(tree.MoveItem(FindNode(tree, node), FindNode(tree, newParent), MenuItemTree::Anchor::Last()),
             static_cast<MenuTreeNode*>(nullptr));
    QCOMPARE(Read(tree), "A(A1(A1a)),B");
  }

  void moveOntoItselfOrWithoutANodeChangesNothing() {
    MenuItemTree tree;
    tree.Load(Parse("A(A1),B"));
    MenuTreeNode* a = FindNode(tree, "A");
    // A node given as its own target counts as done, not refused: the node itself comes back and A
    // keeps its open state. A missing node or parent gives null.
    QCOMPARE(tree.MoveItem(a, a, MenuItemTree::Anchor::First()), a);
    QCOMPARE(tree.MoveItem(nullptr, a, MenuItemTree::Anchor::First()), static_cast<MenuTreeNode*>(nullptr));
    QCOMPARE(tree.MoveItem(a, nullptr, MenuItemTree::Anchor::First()), static_cast<MenuTreeNode*>(nullptr));
    QCOMPARE(Read(tree), "A(A1),B");
  }

  void moveToAnotherParentTakesTheSubtree() {
    MenuItemTree tree;
    tree.Load(Parse("A(A1(A1a)),B(B1)"));
    // A1 goes before B1 because of Anchor::First and brings A1a along, collapsed as in the button
    // moves. A has lost its only child and reads as a leaf.
    MenuTreeNode* moved = tree.MoveItem(FindNode(tree, "A1"), FindNode(tree, "B"), MenuItemTree::Anchor::First());
    QVERIFY(moved && moved->label == u"A1");
    QCOMPARE(Read(tree), "A,B(A1-(A1a),B1)");
  }

  void readTreeWritesTheNodesExpandedState_data() {
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("collapsed");
    QTest::addColumn<QString>("read");
    QTest::newRow("as loaded") << "A(A1-(x)),B-(B1)"
                               << ""
                               << "A(A1-(x)),B-(B1)";
    // Only A's own flag changes; A1 below it stays open. A move, by contrast, collapses the
    // descendants as well.
    QTest::newRow("collapsed by the user") << "A(A1(x))"
                                           << "A"
                                           << "A-(A1(x))";
  }
  void readTreeWritesTheNodesExpandedState() {
    QFETCH(QString, loaded);
    QFETCH(QString, collapsed);
    QFETCH(QString, read);
    MenuItemTree tree;
    tree.Load(Parse(loaded));
    if (!collapsed.isEmpty()) QVERIFY(tree.SetExpanded(FindNode(tree, collapsed), false));
    QCOMPARE(Read(tree), read);
  }

  // The flag read back depends on having children: A gives 1, while A1 and B, which have none,
  // give 0.
  void leafItemsReadBackCollapsed() {
    MenuItemTree tree;
    tree.Load(Parse("A(A1),B"));
    CMenuItemArray items;
    tree.ReadTree(tree.Root(), items);
    QCOMPARE(items[0].m_bExpanded, 1);
    QCOMPARE(items[0].m_SubItems[0].m_bExpanded, 0);
    QCOMPARE(items[1].m_bExpanded, 0);
  }

  void menuCannotBeCollapsed() {
    MenuItemTree tree;
    tree.Load(Parse("A(A1)"));
    // SetExpanded returns whether the request was accepted; the root refuses to close, while an
    // ordinary node with children accepts.
    QVERIFY(!tree.SetExpanded(tree.Root(), false));
    QVERIFY(tree.Root()->expanded);
    QVERIFY(tree.SetExpanded(FindNode(tree, "A"), false));
  }

  void copyTakesTheTopLevelTextsAndPasteReplacesEverything() {
    MenuItemTree tree;
    tree.Load(Parse("A(A1(A1a)),B"));
    // A deep selection shows that copying ignores it: the records are the top-level items A and B,
    // without their sub-items.
    tree.Select(FindNode(tree, "A1a"));
    const CMenuBarItemArray records = tree.CopyRecords();
    QCOMPARE(records.GetSize(), 2);
    QVERIFY(records[0].m_strText == u"A" && records[0].m_strURL == u"A.html");
    QVERIFY(records[0].m_SubItems.IsEmpty());

    CMenuBarItemArray pasted;
    pasted.SetSize(1);
    pasted[0].m_strText = u"P";
    pasted[0].m_strTitle = u"P title";
    // Three sub-items go in and Read gives just P, so ReplaceWith drops them as CopyRecords does.
    pasted[0].m_SubItems.SetSize(3);
    tree.ReplaceWith(pasted);
    QCOMPARE(Read(tree), "P");
    // The selected A1a went with the old nodes, so the selection must be cleared; a kept pointer
    // would refer to a node no longer in the tree.
    QVERIFY(!tree.Selected());
    // A pasted title is kept as it is, unlike in AddItem and EditSelected, which derive it from
    // the caption.
    QVERIFY(FindNode(tree, "P")->item.m_strTitle == u"P title");
    QVERIFY(tree.Root()->expanded);
  }

  // With one call per level, a chain 200000 deep could exhaust the stack. Loading, reading back,
  // counting and destroying must therefore work without recursion, and that includes the item
  // arrays themselves, which go when the test returns.
  void deepTreesLoadReadAndGoWithoutRecursion() {
    constexpr int kDepth = 200000;
    CMenuItemArray chain;
    chain.SetSize(1);
    CMenuItem* item = &chain[0];
    // chain[0] is level 1, so the loop adds kDepth - 1 more items, each the only child of the one
    // before.
    for (int level = 1; level < kDepth; ++level) {
      item->m_SubItems.SetSize(1);
      item = &item->m_SubItems[0];
    }
    auto tree = std::make_unique<MenuItemTree>();
    tree->Load(chain);
    CMenuItemArray read;
    tree->ReadTree(tree->Root(), read);
    QCOMPARE(CountItems(read), kDepth);
    tree.reset();
  }
};

QTEST_GUILESS_MAIN(MenuItemTreeTest)
#include "menu_item_tree_test.moc"
