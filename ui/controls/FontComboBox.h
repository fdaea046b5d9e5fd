#pragma once

#include <QComboBox>

// The font list of the Style page: a drop-down list of the installed typefaces, sorted, without
// symbol fonts and vertical East Asian faces. Each entry carries its typeface as a QFont in
// Qt::UserRole.
//
// Use in a dialog: create it as the dialog's combo box, give it its place, then call
// PreSubclassWindow once, which fills it.
class CFontComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CFontComboBox(QWidget* parent = nullptr);

  // Fills the list with the installed typefaces, replacing what it held.
  void PreSubclassWindow();
};
