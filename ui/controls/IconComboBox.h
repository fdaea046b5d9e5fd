#pragma once

#include <QComboBox>

#include "platform/Text.h"

// The icon list: "(None)" and the icons of IconTable, each entry drawn as its Font Awesome
// glyph followed by its name, 18 pixels high. The selection field draws the selected entry the
// same way.
class CIconComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CIconComboBox(QWidget* parent = nullptr);

  // Fills the list with "(None)" and every icon name in table order, with redrawing suspended.
  void FillWithIcons();
  // Selects the entry that an item's icon name selects (see IconListIndexFor).
  void SelectIcon(TextView iconName);
  // The selected icon's name; empty for "(None)" or no selection.
  Text SelectedIcon() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
