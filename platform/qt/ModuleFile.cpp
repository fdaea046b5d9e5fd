#include "platform/qt/ModuleFile.h"

#include <dlfcn.h>

#include <QFile>

#include "platform/qt/QtText.h"

Text ModuleFilePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFilePath), &info) == 0 || !info.dli_fname) return Text();
  return FromQString(QFile::decodeName(info.dli_fname));
}
