#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QUrl>

#include "platform/qt/DesktopOpen.h"

// Stands in for the desktop while it exists: keeps the file URLs that would have been opened.
// With `failWith` set, every opening fails at once for that reason; `later` keeps each
// opening's failure report, for a test that makes the program give up after it started.
class DesktopStandIn : public desktop_open::Opener {
 public:
  DesktopStandIn() { desktop_open::UseOpener(this); }
  ~DesktopStandIn() override { desktop_open::UseOpener(nullptr); }

  void Open(const QString& path, Failed failed) override {
    opened << QUrl::fromLocalFile(path);
    if (!failWith.isEmpty()) failed(failWith);
    later << failed;
  }

  QList<QUrl> opened;
  QString failWith;
  QList<Failed> later;
};

// A guide beside the running program while it exists, as Spokewise.pdf stands beside the module.
class GuideBesideProgram {
 public:
  GuideBesideProgram() : file_(QCoreApplication::applicationFilePath() + ".pdf") {
    file_.open(QIODevice::WriteOnly);
    file_.close();
  }
  ~GuideBesideProgram() { file_.remove(); }

  QUrl Url() const { return QUrl::fromLocalFile(file_.fileName()); }

 private:
  QFile file_;
};
