/*
 * Answers the editor's requests for a path with Qt's static file dialogs, unless another chooser
 * has been put in their place.
 */
#include "host/editor/FileChooser.h"

#include <QFileDialog>

namespace {

// The desktop's own dialogs.
class DialogFileChooser : public FileChooser {
 public:
  QString Choose(QWidget* parent, const Request& request) override {
    switch (request.kind) {
      case Kind::OpenFile: return QFileDialog::getOpenFileName(parent, request.title, request.start, request.filter);
      case Kind::SaveFile: return QFileDialog::getSaveFileName(parent, request.title, request.start, request.filter);
      case Kind::Folder: return QFileDialog::getExistingDirectory(parent, request.title, request.start);
    }
    return {};
  }
};

// Not owned: nothing here deletes it, so a chooser put in place must outlive its use or be
// withdrawn with null first.
FileChooser* replacement = nullptr;

}  // namespace

QString ChooseFile(QWidget* parent, const FileChooser::Request& request) {
  static DialogFileChooser dialogs;
  return (replacement ? *replacement : static_cast<FileChooser&>(dialogs)).Choose(parent, request);
}

void UseFileChooser(FileChooser* chooser) { replacement = chooser; }
