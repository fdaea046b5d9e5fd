#pragma once

#include <QString>
#include <QStringList>

// The projects opened or saved last, newest first, kept in the user's settings (QSettings of
// the running application) so that File > Open Recent offers them in the next session too.
class RecentFiles {
 public:
  // How many the menu offers.
  static constexpr int kLimit = 8;

  QStringList Paths() const;
  // `path` becomes the newest, once, by its absolute form; the oldest beyond the limit go.
  void Add(const QString& path);
  // `path` is offered no more (it could not be opened).
  void Remove(const QString& path);

  // How the menu shows `path`: its name, then the folder it is in, so that two projects of one
  // name tell apart.
  static QString MenuText(const QString& path);

 private:
  void Store(const QStringList& paths);
};
