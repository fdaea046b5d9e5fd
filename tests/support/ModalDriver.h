#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Acts on a modal window that the code under test is about to open and run: once a new window
// shows as the active modal widget, `act` gets it (and should close it). Made before the action
// that opens the window; it watches for ten seconds at most and never after it goes, so a test
// that ends early leaves nothing behind.
class WhenModalOpens {
 public:
  explicit WhenModalOpens(std::function<void(QWidget*)> act) : m_act(std::move(act)) {
    m_waited.start();
    m_before = QApplication::activeModalWidget();
    QObject::connect(m_poll.get(), &QTimer::timeout, m_poll.get(), [this] { Poll(); });
    m_poll->start(5);
  }
  WhenModalOpens(const WhenModalOpens&) = delete;
  WhenModalOpens& operator=(const WhenModalOpens&) = delete;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    const bool opened = modal && modal != m_before && modal->isVisible();
    if (!opened && m_waited.elapsed() < 10000) return;
    m_poll->stop();
    if (opened) m_act(modal);
  }

  std::function<void(QWidget*)> m_act;
  std::unique_ptr<QTimer> m_poll = std::make_unique<QTimer>();
  QElapsedTimer m_waited;
  QWidget* m_before = nullptr;
};
