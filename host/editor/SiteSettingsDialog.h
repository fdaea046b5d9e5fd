#pragma once

#include <QDialog>

#include "host/project/Project.h"

class QComboBox;
class QLabel;
class QLineEdit;

// Asks for what every page of the site says of itself: its language, its icon (a picture file,
// whose bytes the project keeps) and the script library the menus load.
class SiteSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  SiteSettingsDialog(const SiteSettings& settings, QWidget* parent);

  SiteSettings Settings() const;

 private:
  void ChooseIcon();
  void ShowIcon();

  SiteSettings settings_;
  QLineEdit* language_;
  QLabel* icon_;
  QComboBox* library_;
};

// The icon file at `path` for the site: its bytes and its file name, or why it cannot be (not a
// regular file, larger than 1 MB, not a .svg, .png or .ico). Empty on success.
QString ReadIconFile(const QString& path, SiteSettings& settings);
