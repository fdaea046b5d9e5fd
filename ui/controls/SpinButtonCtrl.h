#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Up and down arrows attached to the right edge of a number field (their buddy), which they
// narrow by their width. They step the buddy's value by 1 inside their range and write it back
// as a plain decimal integer; the Up and Down keys in the buddy do the same. What the buddy
// holds is not checked: a value outside the range steps from the nearest bound.
class CSpinButtonCtrl : public QWidget {
  Q_OBJECT

 public:
  explicit CSpinButtonCtrl(QWidget* parent = nullptr);

  // Attaches the arrows to `buddy`'s right edge.
  void SetBuddy(QLineEdit* buddy);
  void SetRange(int lower, int upper);
  int GetLower() const { return m_nLower; }
  int GetUpper() const { return m_nUpper; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step(int delta);

  QLineEdit* m_pBuddy = nullptr;
  QToolButton* m_Up;
  QToolButton* m_Down;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
};
