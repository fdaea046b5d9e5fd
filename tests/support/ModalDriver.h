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
  explicit WhenModalOpens(std::vector<Act> acts) : acts_(std::move(acts)) {
    waited_.start();
    before_ = QApplication::activeModalWidget();
    QObject::connect(poll_.get(), &QTimer::timeout, poll_.get(), [this] { Poll(); });
    poll_->start(5);
  }
  WhenModalOpens(const WhenModalOpens&) = delete;
  WhenModalOpens& operator=(const WhenModalOpens&) = delete;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    const bool opened = modal && modal != before_ && modal != handled_ && modal->isVisible();
    if (!opened) {
      if (waited_.elapsed() >= 10000) poll_->stop();
      return;
    }
    handled_ = modal;
    waited_.restart();
    if (++next_ == acts_.size()) poll_->stop();
    acts_[next_ - 1](modal);
  }

  std::vector<Act> acts_;
  size_t next_ = 0;
  std::unique_ptr<QTimer> poll_ = std::make_unique<QTimer>();
  QElapsedTimer waited_;
  QPointer<QWidget> before_;
  QPointer<QWidget> handled_;
};
