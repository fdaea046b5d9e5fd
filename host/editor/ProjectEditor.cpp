#include "host/editor/ProjectEditor.h"

#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>

#include "host/editor/EditorWindow.h"
#include "host/project/DefaultProject.h"

int EditProject(const ExtensionModule& module, const std::string& path) {
  Project project;
  try {
    // A project that is not there yet starts as `new` makes one; Save writes it.
    project = std::filesystem::exists(path) ? LoadProject(path) : MakeDefaultProject(module);
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }

  // A host that already runs an application (a test driving the window) shares it.
  std::optional<QApplication> ownApplication;
  int argc = 1;
  char program[] = "spokewise";
  char* argv[] = {program, nullptr};
  if (!QApplication::instance()) {
    ownApplication.emplace(argc, argv);
    // The settings area the module keeps its URL history in: this host's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Spokewise"));
    QCoreApplication::setApplicationName(QStringLiteral("Designer"));
  }
  try {
    EditorWindow window(module, path, std::move(project));
    window.show();
    return QApplication::exec();
  } catch (const EditError& error) {
    std::cerr << "spokewise: " << path << ": " << error.what() << "\n";
    return 1;
  }
}
