#pragma once

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "host/editor/FileChooser.h"
#include "support/ModalDriver.h"
#include "support/MouseDrag.h"

// What a person does to the editor window and its dialogs, for the tests that drive it (the
// mouse on the design view: MouseDrag.h).

// Triggers the window's action of that object name, as its menu entry or shortcut would.
inline void Trigger(QWidget& window, const char* action) { window.findChild<QAction*>(action)->trigger(); }

// Presses the button of the message box that `press` names.
inline void Answer(QWidget* modal, QMessageBox::StandardButton press) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  QVERIFY(box);
  box->button(press)->click();
}

// Presses the message box's button that reads `text`.
inline void AnswerWith(QWidget* modal, const QString& text) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  QVERIFY(box);
  for (QAbstractButton* button : box->buttons())
    if (button->text() == text) return button->click();
  QFAIL(qPrintable("no button " + text));
}

// Stands in for the editor's file and folder dialogs while it exists: each question gets the
// next of `answers` (none left: cancelled), and is kept in `asked`.
class FileChoices : public FileChooser {
 public:
  explicit FileChoices(QStringList answers) : answers_(std::move(answers)) { UseFileChooser(this); }
  ~FileChoices() override { UseFileChooser(nullptr); }
  FileChoices(const FileChoices&) = delete;
  FileChoices& operator=(const FileChoices&) = delete;

  QString Choose(QWidget*, const Request& request) override {
    asked << request;
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
  }

  QList<Request> asked;

 private:
  QStringList answers_;
};

// Clicks the push button of that object name.
inline void Click(QWidget* parent, const char* button) {
  auto* found = parent->findChild<QPushButton*>(button);
  QVERIFY2(found, button);
  found->click();
}

// Fills a modal dialog's line edits (by object name, or the only one) and accepts it.
inline WhenModalOpens::Act Fill(std::vector<std::pair<QString, QString>> fields) {
  return [fields](QWidget* modal) {
    for (const auto& [name, value] : fields) {
      auto* edit = name.isEmpty() ? modal->findChild<QLineEdit*>() : modal->findChild<QLineEdit*>(name);
      QVERIFY2(edit, qPrintable(name));
      edit->selectAll();
      QTest::keyClicks(edit, value);
    }
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  };
}
