#include "host/editor/ProjectEditor.h"

#include <QApplication>
#include <QFile>
#include <optional>

#include "host/editor/EditorWindow.h"
#include "host/project/DefaultProject.h"

int EditProject(const ExtensionModule& module, const std::string& path) {
  // A host that already runs an application (a test driving the window) shares it.
  std::optional<QApplication> ownApplication;
  int argc = 1;
  char program[] = "spokewise";
  char* argv[] = {program, nullptr};
  if (!QApplication::instance()) {
    ownApplication.emplace(argc, argv);
    // The settings area the module keeps its URL history in, and the editor its recent
    // projects: this host's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Spokewise"));
    QCoreApplication::setApplicationName(QStringLiteral("Designer"));
  }
  EditorWindow window(module, QFile::decodeName(path.c_str()));
  window.show();
  return QApplication::exec();
}
