/*
 * Hands out the preview folder's path as Qt text, or reports why making it failed.
 */
#include "host/editor/PreviewFolder.h"

#include <QFile>

QString PreviewFolder::Path(QString& problem) {
  std::string why;
  if (folder_.Make(why)) return QFile::decodeName(QByteArray::fromStdString(folder_.Path().string()));
  problem = QString::fromLocal8Bit(why);
  return {};
}
