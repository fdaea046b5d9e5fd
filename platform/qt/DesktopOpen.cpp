/*
 * Hands a path to the desktop only once it is known to exist, and turns the outcome into a message
 * text. A failure shows that text in a modal box, so the caller gets false only after the user has
 * closed it.
 */
#include "platform/qt/DesktopOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace desktop_open {
namespace {

// What is wrong with opening `path`; empty when the desktop opened it.
QString Problem(const QString& path, bool exists, bool opened) {
  const QString name = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  if (!exists) return QObject::tr("%1 cannot be opened: it is not there.").arg(name);
  if (!opened) return QObject::tr("%1 cannot be opened: the desktop has no program to open it with.").arg(name);
  return {};
}

}  // namespace

bool OpenWithDesktop(const QString& path, QWidget* parent) {
  const bool exists = QFileInfo::exists(path);
  // The && keeps a missing path from reaching the desktop; Problem tests for existence first, so
  // that case gets its own message.
  const QString problem = Problem(path, exists, exists && QDesktopServices::openUrl(QUrl::fromLocalFile(path)));
  if (problem.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, QFileInfo(path).fileName(), problem, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("cannot open"));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
  return false;
}

}  // namespace desktop_open
