#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <vector>

class QSizeGrip;

// A dialog that can be resized: listed controls keep their distance to the right or bottom
// edge, or stretch with it; a size grip sits in the bottom right corner; the dialog does not
// shrink below its opening size. Every arrangement is computed from the rectangles taken at
// set-up, so the layout never drifts.
class CAnchoredDialog : public QDialog {
  Q_OBJECT

 public:
  enum AnchorFlags : unsigned {
    ANCHOR_STRETCH_X = 0x01,  // the right edge follows the width
    ANCHOR_STRETCH_Y = 0x02,  // the bottom edge follows the height
    ANCHOR_MOVE_X = 0x04,     // left and right edges follow the width
    ANCHOR_MOVE_Y = 0x08,     // top and bottom edges follow the height
    ANCHOR_REPAINT = 0x10,    // repaint the control after moving it
  };

  struct AnchorPair {
    int id;
    unsigned flags;
  };

  struct AnchorEntry {
    int id;
    unsigned flags;
    QRect rcInitial;
  };

  // The size grip's control id.
  static constexpr int kGripId = 59393;

  explicit CAnchoredDialog(QWidget* parent = nullptr);

  // Runs OnInitDialog once, before the dialog first appears.
  void setVisible(bool visible) override;

  // Takes the current layout as the set-up: called by the derived dialog's initialisation once
  // its controls are in place. The dialog gets a maximise button; `grip` adds the size grip,
  // `keepMinimum` keeps the dialog from shrinking below its current size.
  void InitAnchors(bool grip, bool keepMinimum);

  std::vector<AnchorEntry> m_Anchors;
  QSize m_sizeInitial;
  QSize m_sizeMinTrack{-1, -1};
  bool m_bHasGrip = false;
  QSizeGrip* m_wndGrip = nullptr;

 protected:
  // The dialog's initialisation, with the caller's members in place; calls InitAnchors.
  virtual void OnInitDialog() {}
  // The controls to anchor, ending with the pair {-1, 0}. The base anchors nothing.
  virtual const AnchorPair* GetAnchorMap() const;

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool m_bInitialised = false;

  void ArrangeControls(int cx, int cy);
  void ShowGripForState();
};
