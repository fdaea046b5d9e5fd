#pragma once

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop while it exists: keeps the file URLs that would have been opened.
class DesktopStandIn : public QObject {
  Q_OBJECT

 public:
  DesktopStandIn() { QDesktopServices::setUrlHandler("file", this, "open"); }
  ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler("file"); }

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// A guide beside the running program while it exists, as Spokewise.pdf stands beside the module.
class GuideBesideProgram {
 public:
  GuideBesideProgram() : m_file(QCoreApplication::applicationFilePath() + ".pdf") {
    m_file.open(QIODevice::WriteOnly);
    m_file.close();
  }
  ~GuideBesideProgram() { m_file.remove(); }

  QUrl Url() const { return QUrl::fromLocalFile(m_file.fileName()); }

 private:
  QFile m_file;
};
