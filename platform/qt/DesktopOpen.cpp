#include "platform/qt/DesktopOpen.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

namespace desktop_open {
namespace {

// A program that quits with a failure within this time failed to open the path; one that runs
// longer is the viewer itself, which the user may close as they like.
constexpr qint64 kFailsAtOnceMs = 5000;

QString NoProgram() { return QObject::tr("the desktop has no program to open it with"); }

// What xdg-open's exit code says went wrong.
QString XdgOpenProblem(int exitCode) {
  switch (exitCode) {
    case 2: return QObject::tr("it is not there");
    case 3: return NoProgram();
    case 4: return QObject::tr("the program the desktop opens it with did not start");
    default: return QObject::tr("the desktop's opener failed (exit code %1)").arg(exitCode);
  }
}

// The desktop's own: xdg-open, watched until it has either handed the path over or failed.
class XdgOpener : public Opener {
 public:
  void Open(const QString& path, Failed failed) override {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) failed(NoProgram());
      return;
    }
    // Not parented: the program it starts (a browser) may outlive the window, and a process
    // object that is destroyed kills its process.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto started = std::make_shared<QElapsedTimer>();
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
      if (error != QProcess::FailedToStart) return;
      failed(QObject::tr("the desktop's opener %1 could not be started").arg(process->program()));
      process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, started](int exitCode, QProcess::ExitStatus status) {
                       const bool failedNow = status != QProcess::NormalExit || exitCode != 0;
                       if (failedNow && started->elapsed() < kFailsAtOnceMs) failed(XdgOpenProblem(exitCode));
                       process->deleteLater();
                     });
    started->start();
    process->start();
  }
};

Opener* g_standIn = nullptr;

Opener& CurrentOpener() {
  static XdgOpener desktop;
  return g_standIn ? *g_standIn : desktop;
}

// The message naming what cannot be opened and why, with a button that copies its path.
QMessageBox* CannotOpenBox(const QString& path, const QString& why, QWidget* parent) {
  const QString name = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  auto* box = new QMessageBox(QMessageBox::Warning, QFileInfo(path).fileName(),
                              QObject::tr("%1 cannot be opened: %2.").arg(name, why), QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("cannot open"));
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPushButton* copy = box->addButton(QObject::tr("&Copy Path"), QMessageBox::ActionRole);
  copy->setObjectName(QStringLiteral("copy path"));
  QObject::connect(copy, &QPushButton::clicked, box, [name] { QGuiApplication::clipboard()->setText(name); });
  return box;
}

}  // namespace

void UseOpener(Opener* opener) { g_standIn = opener; }

bool OpenWithDesktop(const QString& path, QWidget* parent) {
  // A failure while Open runs is said here and now; one that comes later in a message of its
  // own, over the window if it is still there.
  struct Opening {
    bool running = true;
    QString failedNow;
  };
  auto opening = std::make_shared<Opening>();
  const QPointer<QWidget> window = parent;
  auto failed = [opening, path, window](const QString& why) {
    if (opening->running) {
      opening->failedNow = why;
      return;
    }
    QMessageBox* box = CannotOpenBox(path, why, window.data());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  };
  if (!QFileInfo::exists(path))
    opening->failedNow = QObject::tr("it is not there");
  else
    CurrentOpener().Open(path, failed);
  opening->running = false;
  if (opening->failedNow.isEmpty()) return true;
  std::unique_ptr<QMessageBox> box(CannotOpenBox(path, opening->failedNow, parent));
  box->exec();
  return false;
}

}  // namespace desktop_open
