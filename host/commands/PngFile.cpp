/*
 * Encodes into a QSaveFile, whose commit alone replaces the target, so a failed open or encode
 * never reaches it.
 */
#include "host/commands/PngFile.h"

#include <QImage>
#include <QSaveFile>
#include <QString>

bool SavePng(const QImage& image, const std::string& path) {
  QSaveFile file(QString::fromStdString(path));
  return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}
