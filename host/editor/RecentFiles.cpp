/*
 * Keeps a list of absolute paths in QSettings; each change reads the stored list, edits that copy
 * and writes it back whole, so the object itself holds no state.
 */
#include "host/editor/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr char kKey[] = "Editor/RecentProjects";

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QStringList RecentFiles::Paths() const { return QSettings().value(kKey).toStringList(); }

void RecentFiles::Add(const QString& path) {
  QStringList paths = Paths();
  // Removing before prepending keeps a path in the list once: with A, B, C stored, adding C gives
  // C, A, B.
  paths.removeAll(Absolute(path));
  paths.prepend(Absolute(path));
  Store(paths.mid(0, kLimit));
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(Absolute(path));
  Store(paths);
}

QString RecentFiles::MenuText(const QString& path) {
  const QFileInfo file(path);
  QString text = QStringLiteral("%1 \u2014 %2").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
  // An ampersand in a name is shown, not taken for a shortcut letter.
  return text.replace(u'&', QStringLiteral("&&"));
}

void RecentFiles::Store(const QStringList& paths) { QSettings().setValue(kKey, paths); }
