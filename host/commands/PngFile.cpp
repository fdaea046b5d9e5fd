/*
 * Encodes an image into a QSaveFile, whose temporary file replaces the target only at commit.
 */
#include "host/commands/PngFile.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <iostream>

bool SavePngOrReport(const QImage& image, const std::string& path) {
  QSaveFile file(QFile::decodeName(path.c_str()));
  if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit()) return true;
  // No file error means the encoder itself refused the image.
  const QString reason =
      file.error() == QFileDevice::NoError ? QStringLiteral("the image cannot be encoded") : file.errorString();
  std::cerr << "spokewise: " << path << ": the image cannot be written: " << reason.toStdString() << "\n";
  return false;
}
