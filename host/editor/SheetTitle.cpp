/*
 * Builds a property sheet's title and puts it on a dialog opened elsewhere, by filtering the
 * application's events for the Show of a QDialog whose parent is the owner.
 */
#include "host/editor/SheetTitle.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "host/editor/MenuName.h"

QString SheetTitleFor(int32_t id, Layout layout) {
  const QString name = QString::fromLatin1(LayoutName(layout));
  const QString shown =
      layout == Layout::kDesktop ? name : QStringLiteral("%1, %2 px").arg(name).arg(BreakpointKey(layout));
  return QStringLiteral("%1 \u2014 %2").arg(QString::fromStdString(MenuName(id)), shown);
}

SheetTitle::SheetTitle(QWidget* owner, QString title) : owner_(owner), title_(std::move(title)) {
  qApp->installEventFilter(this);
}

SheetTitle::~SheetTitle() { qApp->removeEventFilter(this); }

bool SheetTitle::eventFilter(QObject* watched, QEvent* event) {
  if (!given_ && event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->parentWidget() == owner_) {
      dialog->setWindowTitle(title_);
      given_ = true;
    }
  }
  // False lets the event go on to its receiver, the dialog's Show included; this filter just looks
  // on.
  return false;
}
