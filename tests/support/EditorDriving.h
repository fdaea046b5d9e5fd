#pragma once

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "platform/Geometry.h"

// What a person does to the editor window and its dialogs, for the tests that drive it.

inline QPoint Centre(const RECT& rect) { return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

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

// Picks `path` in a file dialog and accepts it.
inline void PickFile(QWidget* modal, const QString& path) {
  auto* files = qobject_cast<QFileDialog*>(modal);
  QVERIFY(files);
  files->setDirectory(QFileInfo(path).absolutePath());
  files->selectFile(path);
  QMetaObject::invokeMethod(files, "accept");
}

inline void Drag(QWidget* view, QPoint from, QPoint to) {
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(view, (from + to) / 2);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}
