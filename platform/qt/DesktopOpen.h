#pragma once

#include <QString>

class QWidget;

// The shell's "open": a file or folder handed to the desktop's program for it (a PDF viewer, a
// browser, the file manager). Where that cannot be done, a message over `parent` says so and
// names the file, so that an opening never fails unseen.
namespace desktop_open {

// Opens `path` with the desktop; says so over `parent` and returns false when it cannot.
bool OpenWithDesktop(const QString& path, QWidget* parent);

}  // namespace desktop_open
