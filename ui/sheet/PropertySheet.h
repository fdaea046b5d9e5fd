#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

class CPropertyPage;
class QPushButton;
class QStackedWidget;
class QTabBar;

// A modal sheet of pages behind tabs, with OK, Cancel and Help. Leaving a page, by its tab or by
// OK, first asks the page (OnKillActive); a page that refuses stays shown and OK stays open.
class CPropertySheet : public QDialog {
  Q_OBJECT

 public:
  explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr);
  // The pages belong to the caller and outlive the sheet.
  ~CPropertySheet() override;

  // Pages show in the order they are added; the first is shown when the sheet opens.
  void AddPage(CPropertyPage* page);
  CPropertyPage* GetActivePage() const;
  // Shows page `index` if the current page lets go; false when it did not.
  bool SetActivePage(int index);

  void setVisible(bool visible) override;

 private:
  void OnTabChanged(int index);
  void OnOK();
  void OnHelp();
  void ShowPage(int index);

  // A page that goes before the sheet drops out of the list.
  std::vector<QPointer<CPropertyPage>> m_Pages;
  QTabBar* m_Tabs;
  QStackedWidget* m_Stack;
  int m_nActive = -1;
};
