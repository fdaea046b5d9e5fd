#pragma once

#include <QString>

#include "host/publish/LockedTemporaryFolder.h"

// The private folder a browser preview is published into: made in the temporary folder as
// spokewise-preview-XXXXXX on first use, and removed with the preview. The next editor to start
// removes the folders of previews whose program died (see LockedTemporaryFolder).
class PreviewFolder {
 public:
  PreviewFolder() : folder_(kPrefix) {}

  // The folder, made now if it is not there yet; empty after saying why in `problem`.
  QString Path(QString& problem);

  // Removes the preview folders in the temporary folder that are this user's and that no
  // running program holds.
  static void RemoveStale() { LockedTemporaryFolder::RemoveStale(kPrefix); }

 private:
  static constexpr const char* kPrefix = "spokewise-preview-";
  LockedTemporaryFolder folder_;
};
