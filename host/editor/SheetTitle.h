#pragma once

#include <QObject>
#include <QString>

#include "host/project/Layout.h"

class QWidget;

// "Radial Menu 2 — Phone, 480 px": which element of the page a property sheet edits and the
// layout whose font size its OK stores.
QString SheetTitleFor(size_t index, Layout layout);

// While it exists, the first dialog that shows over `owner` (the element's property sheet, which
// the module opens) takes `title`.
class SheetTitle : public QObject {
 public:
  SheetTitle(QWidget* owner, QString title);
  ~SheetTitle() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* owner_;
  QString title_;
  bool given_ = false;
};
