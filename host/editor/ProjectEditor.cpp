#include "host/editor/ProjectEditor.h"

#include <QApplication>
#include <QFile>
#include <optional>

#include "host/editor/EditorWindow.h"
#include "host/project/DefaultProject.h"

namespace {

// The editor's application: memory running out in any command is said in the window, and the
// change under way is taken back, so the project stays as it was and can be saved.
class EditorApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      for (QWidget* window : topLevelWidgets())
        if (auto* editor = qobject_cast<EditorWindow*>(window)) editor->ReportOutOfMemory();
      return false;
    }
  }
};

}  // namespace

int EditProject(const ExtensionModule& module, const std::string& path) {
  // A host that already runs an application (a test driving the window) shares it.
  std::optional<EditorApplication> ownApplication;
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
