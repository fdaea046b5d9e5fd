#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// A settings store of its own for one test: the host application's settings area is redirected
// into a fresh folder that goes with the object, so no test reads or writes a user's settings.
class TemporarySettings {
 public:
  static constexpr char kRegistryKey[] = "Spokewise Test Host";
  static constexpr char kProfile[] = "Designer";

  TemporarySettings() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kRegistryKey));
    QCoreApplication::setApplicationName(QString::fromLatin1(kProfile));
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, folder_.path());
  }

  // The host's section `group`, as the host itself would open it.
  std::unique_ptr<QSettings> Section(const QString& group) const {
    auto settings = std::make_unique<QSettings>();
    settings->beginGroup(group);
    return settings;
  }

  QString Folder() const { return folder_.path(); }

  // Whether the host's settings now live in this object's folder.
  bool IsRedirected() const { return folder_.isValid() && QSettings().fileName().startsWith(folder_.path()); }

 private:
  QTemporaryDir folder_;
};
