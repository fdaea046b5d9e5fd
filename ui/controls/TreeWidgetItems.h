#pragma once

class QTreeWidget;

// Removes every item of `tree`, leaves first, so that a tree of any depth is torn down without
// recursion: each item is childless when it goes.
void DeleteAllItems(QTreeWidget* tree);
