#pragma once

#include "element/MenuItem.h"
#include "platform/Text.h"
#include "ui/sheet/MenuTreeNode.h"

// The General page's menu editor without its window: the tree below the fixed node "Menu",
// the selection, and every edit the page's buttons make. The page's tree control shows it.
class MenuItemTree {
 public:
  // Where MoveItem puts a node among its new siblings: after one of them, or first, or last.
  struct Anchor {
    static Anchor First() { return {nullptr, false}; }
    static Anchor Last() { return {nullptr, true}; }
    static Anchor After(MenuTreeNode* sibling) { return {sibling, false}; }
    MenuTreeNode* after;
    bool last;
  };

  static constexpr char16_t kRootLabel[] = u"Menu";

  MenuItemTree();

  MenuTreeNode* Root() { return &root_; }
  const MenuTreeNode* Root() const { return &root_; }
  bool IsRoot(const MenuTreeNode* node) const { return node == &root_; }

  // The page's initialisation: `items` below "Menu", "Menu" expanded, nothing selected.
  void Load(const CMenuItemArray& items);
  // Inserts `item` with all its sub-items as the last child of `parent`; each node is expanded
  // as its item's flag says. Returns the new node.
  MenuTreeNode* InsertItemNode(MenuTreeNode* parent, const CMenuItem& item);
  // Appends to `target` the items of the nodes below `parent`, each expanded flag 1 exactly
  // when its node is expanded and has children.
  void ReadTree(const MenuTreeNode* parent, CMenuItemArray& target) const;

  // "Item1", "Item2", ...: the first that no node below "Menu" bears in any letter case.
  Text MakeUniqueItemName() const;
  // Whether a node anywhere below `node` is labelled `text`, letter case aside.
  bool ItemNameExists(TextView text, const MenuTreeNode* node) const;

  // Re-creates `node` with its subtree under `newParent` at `anchor`, every moved node
  // collapsed, and removes the old one. Returns the new node; `node` itself when it is
  // `newParent`; null when either is null or `newParent` lies in `node`'s subtree.
  MenuTreeNode* MoveItem(MenuTreeNode* node, MenuTreeNode* newParent, Anchor anchor);

  MenuTreeNode* Selected() const { return selected_; }
  void Select(MenuTreeNode* node) { selected_ = node; }

  // A new last child of the selected node (of "Menu" when nothing is selected), captioned and
  // titled `texts.m_strText`, with its URL, target and icon; the parent is expanded and the
  // selection stays. Returns the new node.
  MenuTreeNode* AddItem(const CMenuItem& texts);
  // Whether Edit and Delete act: a node other than "Menu" is selected.
  bool CanEdit() const;
  // Gives the selected node the text, title, URL, target and icon of `texts`.
  void EditSelected(const CMenuItem& texts);
  // Removes the selected node with its subtree; a sibling, else the parent, is selected next.
  void DeleteSelected();

  bool CanMoveUp() const;
  bool CanMoveDown() const;
  // Swap the selected node with its previous or next sibling, which it stays selected as.
  void MoveUp();
  void MoveDown();

  bool CanMoveLeft() const;
  bool CanMoveRight() const;
  // The selected node with its subtree one level up, right after its parent.
  void MoveLeft();
  // The selected node with its subtree one level down, the last sub-item of its previous
  // sibling, which is expanded to show it.
  void MoveRight();

  // Refuses to collapse "Menu"; returns whether the node now has the state asked for.
  bool SetExpanded(MenuTreeNode* node, bool expanded);

  // What Copy puts on the clipboard: the top-level items' texts, without sub-items.
  CMenuBarItemArray CopyRecords() const;
  // What Paste makes of records read from the clipboard: they replace every item, sub-items
  // dropped; nothing is selected afterwards.
  void ReplaceWith(const CMenuBarItemArray& records);

 private:
  void Clear();

  MenuTreeNode root_;
  MenuTreeNode* selected_ = nullptr;
};
