#pragma once

#include <QString>

// The private folder a browser preview is published into: made in the temporary folder as
// spokewise-preview-XXXXXX, mode 0700, on first use, and removed with the preview. While it
// lives the folder is locked (flock on the folder itself), so that the next editor to start
// can tell the folder of a preview whose program died (a crash, a kill) and remove it.
class PreviewFolder {
 public:
  PreviewFolder() = default;
  ~PreviewFolder();
  PreviewFolder(const PreviewFolder&) = delete;
  PreviewFolder& operator=(const PreviewFolder&) = delete;

  // The folder, made now if it is not there yet; empty after saying why in `problem`.
  QString Path(QString& problem);

  // Removes the preview folders in the temporary folder that are this user's and that no
  // running program holds.
  static void RemoveStale();

 private:
  QString path_;
  int lock_ = -1;
};
