#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

// A program's words from a table row, where "@name" stands for the file `name` in `folder`.
inline std::vector<std::string> ArgumentsIn(const QTemporaryDir& folder, const QStringList& arguments) {
  std::vector<std::string> words;
  for (const QString& argument : arguments)
    words.push_back(argument.startsWith('@') ? folder.filePath(argument.mid(1)).toStdString() : argument.toStdString());
  return words;
}
