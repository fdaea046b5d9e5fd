/*
 * Holds no list in memory: each change reads the stored setting, edits the copy and writes it
 * back, so separate objects work on the same list.
 */
#include "host/editor/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr char kKey[] = "Editor/RecentProjects";

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QStringList RecentFiles::Paths() const { return QSettings().value(kKey).toStringList(); }

void RecentFiles::Add(const QString& path) {
  QStringList paths = Paths();
  // Removing first moves a known project instead of listing it twice: adding c to [a, b, c] gives
  // [c, a, b].
  paths.removeAll(Absolute(path));
  paths.prepend(Absolute(path));
  Store(paths.mid(0, kLimit));
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(Absolute(path));
  Store(paths);
}

void RecentFiles::Store(const QStringList& paths) { QSettings().setValue(kKey, paths); }
