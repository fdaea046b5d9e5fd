#pragma once

#include <QString>
#include <functional>

class QWidget;

// The shell's "open": a file or folder handed to the desktop's program for it (a PDF viewer, a
// browser, the file manager). An opening counts as done only when the desktop has a program for
// it, that program started and it did not give up at once; otherwise a message in the window
// names the file or folder, says why and offers its path to copy, so that an opening never fails
// unseen.
namespace desktop_open {

// How a path reaches the desktop. `failed` is called with the reason when the opening fails,
// during Open or soon after it (a program that starts and quits at once).
class Opener {
 public:
  using Failed = std::function<void(const QString& why)>;
  virtual ~Opener() = default;
  virtual void Open(const QString& path, Failed failed) = 0;
};

// Makes `opener` the one OpenWithDesktop hands paths to, until it is called again; null goes
// back to the desktop's own (xdg-open). For a test that stands in for the desktop.
void UseOpener(Opener* opener);

// Opens `path` with the desktop; says so over `parent` where it cannot. Returns false when it
// failed at once; a later failure is said when it comes.
bool OpenWithDesktop(const QString& path, QWidget* parent);

}  // namespace desktop_open
