#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "host/project/Layout.h"

class QWidget;

// "Radial Menu 2 — Phone, 480 px": which element a property sheet edits (by its id, as the
// publish warnings name it) and the layout whose font size its OK stores.
QString SheetTitleFor(int32_t id, Layout layout);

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
