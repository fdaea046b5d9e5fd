#pragma once

#include <memory>
#include <optional>

#include "platform/Text.h"

class QSettings;

// One section of the host application's own settings area (the registry on Windows, an INI
// file on Linux): organisation = the host's registry key name, application = its profile name,
// both as the host set them on the application object; the section is the group.
class SettingsSection {
 public:
  // Opens the section, creating the store when it is missing. Check IsOpen before relying on it.
  explicit SettingsSection(TextView section);
  ~SettingsSection();
  SettingsSection(const SettingsSection&) = delete;
  SettingsSection& operator=(const SettingsSection&) = delete;

  // False when the store can be neither read nor written.
  bool IsOpen() const;
  // The value stored under `name`, whole; nothing when there is no such value.
  std::optional<Text> Read(TextView name) const;
  // Write failures are not reported: the store keeps what it can. Writes reach the disk on
  // Flush, or when the section is closed.
  void Write(TextView name, TextView value);
  void Flush();

 private:
  std::unique_ptr<QSettings> settings_;
};

// The host application's profile strings: an entry of a section, or `fallback` when missing.
Text GetProfileString(TextView section, TextView entry, TextView fallback);
void WriteProfileString(TextView section, TextView entry, TextView value);
