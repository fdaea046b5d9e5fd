#pragma once

#include <QDialog>
#include <filesystem>

#include "host/project/Project.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Edits a picture's file (Change... asks through the editor's file chooser), whether a copy of it
// is kept in the project, its alternative text or its decorative mark, and its link; OK and
// Cancel. The rectangles stay as they are. OK with the copy asked for reads the file (a relative
// one in `projectFolder`) unless its copy is kept already; a file that cannot be kept is said in
// the dialog, which stays open.
class ImageDialog : public QDialog {
  Q_OBJECT

 public:
  ImageDialog(const QString& caption, const ProjectImage& image, std::filesystem::path projectFolder, QWidget* parent);

  ProjectImage Image() const;

  void accept() override;

 private:
  void ChangeFile();

  ProjectImage image_;
  std::filesystem::path projectFolder_;
  QLabel* file_;
  QCheckBox* keep_;
  QLabel* problem_;
  QLineEdit* alternativeText_;
  QCheckBox* decorative_;
  QLineEdit* link_;
};

// The file kinds a picture may be, for the file chooser's filter.
QString ImageFileFilter();
