#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on a modal window that the code under test is about to open and run: once a new window
// shows as the active modal widget, `act` gets it (and should close it). Call before the action
// that opens the window; a window that does not open within ten seconds is given up on.
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* poll = new QTimer(qApp);
  QElapsedTimer waited;
  waited.start();
  QWidget* before = QApplication::activeModalWidget();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, before, waited, act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool opened = modal && modal != before && modal->isVisible();
    if (!opened && waited.elapsed() < 10000) return;
    poll->stop();
    poll->deleteLater();
    if (opened) act(modal);
  });
  poll->start(5);
}
