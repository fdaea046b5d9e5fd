#pragma once

#include <QString>

class QWidget;

// Where the editor asks the user for a file or a folder: one question, answered with a path.
// The window asks through ChooseFile, which the desktop's dialogs answer; a test puts a chooser
// of its own in their place, so that no answer waits on a dialog's focus or a window manager.
class FileChooser {
 public:
  enum class Kind { OpenFile, SaveFile, Folder };
  struct Request {
    Kind kind;
    QString title;
    // The folder the dialog starts in, or for SaveFile the file name it proposes.
    QString start;
    // For files: the kinds offered, as "Spokewise projects (*.spokewise);;All files (*)".
    QString filter;
  };

  virtual ~FileChooser() = default;
  // The path chosen, empty when the user cancels.
  virtual QString Choose(QWidget* parent, const Request& request) = 0;
};

// Asks the chooser in place: the desktop's dialogs, unless UseFileChooser put another there.
QString ChooseFile(QWidget* parent, const FileChooser::Request& request);
// Puts `chooser` in place of the dialogs; null gives them back.
void UseFileChooser(FileChooser* chooser);
