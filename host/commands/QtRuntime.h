#pragma once

// What the program does with Qt before any command runs, and what it tells of it.

#include <memory>

class QGuiApplication;

// Keeps Qt's own debug messages and warnings (start-up notes of the platform plugin, the
// runtime folder) off stderr, so that a command that works says nothing and one that fails
// says one line; SPOKEWISE_DEBUG set in the environment lets them through.
void QuietQtMessages();

// The version of the Qt libraries the program runs with, "6.4.2".
const char* QtRuntimeVersion();

// Qt's drawing and fonts for a command that shows no window (a preview's picture, the widths of
// the captions a publish checks): a QGuiApplication on the offscreen platform, which needs no
// display, for as long as this lives.
class OffscreenGui {
 public:
  OffscreenGui();
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

 private:
  int argc_ = 3;
  char program_[10] = "spokewise", platformOption_[10] = "-platform", platform_[10] = "offscreen";
  char* argv_[4] = {program_, platformOption_, platform_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};
