#include "host/editor/PreviewFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kPrefix = "spokewise-preview-";

// The folder at `path`, opened and locked, if it is a folder of this user's (not a link) that
// no other program holds; -1 otherwise.
int LockFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const int fd = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened{}, named{};
  // Locked and still the folder of that name: one removed meanwhile by another editor's
  // clean-up is not taken.
  if (fstat(fd, &opened) == 0 && opened.st_uid == getuid() && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(native.constData(), &named) == 0 && named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    return fd;
  close(fd);
  return -1;
}

}  // namespace

PreviewFolder::~PreviewFolder() {
  if (lock_ < 0) return;
  QDir(path_).removeRecursively();
  close(lock_);
}

QString PreviewFolder::Path(QString& problem) {
  if (lock_ >= 0) return path_;
  // A name another editor's clean-up took between making and locking is given up for another.
  for (int attempt = 0; attempt < 8; ++attempt) {
    QByteArray name = QFile::encodeName(QDir::tempPath() + "/" + kPrefix + "XXXXXX");
    if (!mkdtemp(name.data())) {
      problem = QString::fromLocal8Bit(std::strerror(errno));
      return {};
    }
    const QString made = QFile::decodeName(name);
    lock_ = LockFolder(made);
    if (lock_ >= 0) return path_ = made;
  }
  problem = QStringLiteral("the preview's folder in %1 was taken each time").arg(QDir::tempPath());
  return {};
}

void PreviewFolder::RemoveStale() {
  const QDir temporary(QDir::tempPath());
  const QStringList names =
      temporary.entryList({QString::fromLatin1(kPrefix) + "*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    const QString path = temporary.filePath(name);
    const int fd = LockFolder(path);
    if (fd < 0) continue;
    QDir(path).removeRecursively();
    close(fd);
  }
}
