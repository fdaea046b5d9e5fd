#pragma once

#include <QDesktopServices>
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
