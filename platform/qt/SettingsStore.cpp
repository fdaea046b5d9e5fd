/*
 * Keeps text entries of one named group in a QSettings store. The two free functions open a
 * section for a single call, so its closing is what saves a written value.
 */
#include "platform/qt/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

#include "platform/qt/QtText.h"

SettingsSection::SettingsSection(TextView section)
    : settings_(
          std::make_unique<QSettings>(QCoreApplication::organizationName(), QCoreApplication::applicationName())) {
  settings_->beginGroup(ToQString(section));
}

// Defined here because unique_ptr needs the complete QSettings to delete it, and the header only
// declares that class.
SettingsSection::~SettingsSection() = default;

bool SettingsSection::IsOpen() const { return settings_->status() == QSettings::NoError && settings_->isWritable(); }

std::optional<Text> SettingsSection::Read(TextView name) const {
  const QVariant value = settings_->value(ToQString(name));
  // An invalid variant means a missing entry; a stored empty text still counts as a value.
  if (!value.isValid()) return std::nullopt;
  return FromQString(value.toString());
}

void SettingsSection::Write(TextView name, TextView value) { settings_->setValue(ToQString(name), ToQString(value)); }

void SettingsSection::Flush() { settings_->sync(); }

Text GetProfileString(TextView section, TextView entry, TextView fallback) {
  return SettingsSection(section).Read(entry).value_or(Text(fallback));
}

void WriteProfileString(TextView section, TextView entry, TextView value) {
  SettingsSection(section).Write(entry, value);
}
