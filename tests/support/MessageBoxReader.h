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
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts_ << box->text();
        box->accept();
      }
    });
    timer_.start(5);
  }

  const QStringList& Texts() const { return texts_; }

 private:
  QTimer timer_;
  QStringList texts_;
};
