/*
 * Collects the items parents first, then deletes them in reverse.
 */
#include "ui/controls/TreeWidgetItems.h"

#include <QTreeWidget>
#include <vector>

void DeleteAllItems(QTreeWidget* tree) {
  std::vector<QTreeWidgetItem*> parentsFirst;
  while (tree->topLevelItemCount() > 0) parentsFirst.push_back(tree->takeTopLevelItem(0));
  // The list grows while it is walked, so it is indexed; push_back may invalidate iterators.
  for (size_t i = 0; i < parentsFirst.size(); ++i)
    for (int c = 0; c < parentsFirst[i]->childCount(); ++c) parentsFirst.push_back(parentsFirst[i]->child(c));
  for (auto it = parentsFirst.rbegin(); it != parentsFirst.rend(); ++it) delete *it;
}
