/*
 * Keeps texts in the QSettings store chosen by the application object's organisation and
 * application names, so these must be set before a section is opened. The constructor enters the
 * group once, and reads and writes then use bare names. The profile functions open a section for a
 * single call.
 */
#include "platform/qt/SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>

#include "platform/qt/QtText.h"

SettingsSection::SettingsSection(TextView section)
    : m_settings(std::make_unique<QSettings>(QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName())) {
  m_settings->beginGroup(ToQString(section));
}

// Defined here because unique_ptr needs the complete QSettings type to delete it.
SettingsSection::~SettingsSection() = default;

bool SettingsSection::IsOpen() const {
  return m_settings->status() == QSettings::NoError && m_settings->isWritable();
}

std::optional<Text> SettingsSection::Read(TextView name) const {
  const QVariant value = m_settings->value(ToQString(name));
  // Only a missing key gives an invalid variant; a stored empty text is still returned as a value.
  if (!value.isValid()) return std::nullopt;
  return FromQString(value.toString());
}

void SettingsSection::Write(TextView name, TextView value) {
  m_settings->setValue(ToQString(name), ToQString(value));
}

void SettingsSection::Flush() { m_settings->sync(); }

Text GetProfileString(TextView section, TextView entry, TextView fallback) {
  return SettingsSection(section).Read(entry).value_or(Text(fallback));
}

void WriteProfileString(TextView section, TextView entry, TextView value) {
  SettingsSection(section).Write(entry, value);
}
