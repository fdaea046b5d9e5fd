#pragma once

#include <QDialog>

#include "host/project/Project.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Edits a picture's file (Change... asks through the editor's file chooser), its alternative
// text or its decorative mark, and its link; OK and Cancel. The rectangles stay as they are.
class ImageDialog : public QDialog {
  Q_OBJECT

 public:
  ImageDialog(const QString& caption, const ProjectImage& image, QWidget* parent);

  ProjectImage Image() const;

 private:
  void ChangeFile();

  ProjectImage image_;
  QLabel* file_;
  QLineEdit* alternativeText_;
  QCheckBox* decorative_;
  QLineEdit* link_;
};

// The file kinds a picture may be, for the file chooser's filter.
QString ImageFileFilter();
