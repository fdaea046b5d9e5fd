#pragma once

#include <QString>
#include <QWidget>

class CDataExchange;

// One page of a property sheet. Its controls are made when the sheet first shows it, so a page
// that is never shown keeps its members as they were assigned. The sheet asks the page before
// leaving it (OnKillActive) and tells it when the sheet closes with OK (OnOK).
class CPropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit CPropertyPage(const QString& caption, QWidget* parent = nullptr);

  const QString& Caption() const { return m_strCaption; }
  // Whether the page has been shown, and so has its controls.
  bool HasControls() const { return m_bHasControls; }
  // Makes the controls and initialises them, the first time only.
  void CreateControls();

  // Moves every member into its control, or, with `saveAndValidate`, every control's value into
  // its member; false when a save stopped at a bad value.
  bool UpdateData(bool saveAndValidate = true);

  // The page is about to be left, for another page or for OK: false keeps it.
  virtual bool OnKillActive();
  // The sheet closes with OK.
  virtual void OnOK() {}
  // The sheet's Help button was pressed while this page was shown.
  virtual void OnHelp() {}

 protected:
  // Makes the page's controls from its layout.
  virtual void BuildControls() = 0;
  // Loads the controls from the members.
  virtual void OnInitDialog();
  virtual void DoDataExchange(CDataExchange* pDX) = 0;

 private:
  QString m_strCaption;
  bool m_bHasControls = false;
};
