#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// Acts on the modal windows that the code under test is about to open and run: each new window
// that shows as the active modal widget goes to the next of `acts` (which should close it).
// Made before the action that opens the first; it waits ten seconds at most for each, and never
// acts after it goes, so a test that ends early leaves nothing behind.
class WhenModalOpens {
 public:
  using Act = std::function<void(QWidget*)>;

  explicit WhenModalOpens(Act act) : WhenModalOpens(std::vector<Act>{std::move(act)}) {}
  explicit WhenModalOpens(std::vector<Act> acts) : m_acts(std::move(acts)) {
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
    const bool opened = modal && modal != m_before && modal != m_handled && modal->isVisible();
    if (!opened) {
      if (m_waited.elapsed() >= 10000) m_poll->stop();
      return;
    }
    m_handled = modal;
    m_waited.restart();
    if (++m_next == m_acts.size()) m_poll->stop();
    m_acts[m_next - 1](modal);
  }

  std::vector<Act> m_acts;
  size_t m_next = 0;
  std::unique_ptr<QTimer> m_poll = std::make_unique<QTimer>();
  QElapsedTimer m_waited;
  QPointer<QWidget> m_before;
  QPointer<QWidget> m_handled;
};
