#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Reads and closes every message box that opens while it exists, as a person would who
// presses its OK button.
class MessageBoxReader {
 public:
  MessageBoxReader() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        m_texts << box->text();
        box->accept();
      }
    });
    m_timer.start(5);
  }

  const QStringList& Texts() const { return m_texts; }

 private:
  QTimer m_timer;
  QStringList m_texts;
};
