/*
 * Filters Qt's messages by severity and runs an offscreen QGuiApplication.
 */
#include "host/commands/QtRuntime.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cstdlib>

namespace {

QtMessageHandler qtDefault = nullptr;

void DropNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qtDefault(type, context, message);
}

}  // namespace

void QuietQtMessages() {
  if (std::getenv("SPOKEWISE_DEBUG")) return;
  qtDefault = qInstallMessageHandler(DropNotes);
}

const char* QtRuntimeVersion() { return qVersion(); }

// Qt keeps references to argc_ and argv_, so they must outlive the application.
OffscreenGui::OffscreenGui() : application_(std::make_unique<QGuiApplication>(argc_, argv_)) {}

// Defined here because unique_ptr needs the complete QGuiApplication.
OffscreenGui::~OffscreenGui() = default;
