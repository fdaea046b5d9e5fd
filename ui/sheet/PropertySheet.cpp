/*
 * Runs the tab bar and the page stack in step, with m_nActive as the record of which page is
 * really shown. A tab change first asks the page being left to save; only then does ShowPage move
 * m_nActive, make the new page's controls and switch the stack. Whenever the code itself moves the
 * tabs to follow m_nActive, it blocks their signals so that OnTabChanged does not run again.
 */
#include "ui/sheet/PropertySheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/qt/ControlId.h"
#include "ui/controls/DialogControls.h"
#include "ui/sheet/PropertyPage.h"

namespace {
// The sheet's Help button, numbered as the system numbers it.
constexpr int kHelpButtonId = 9;
}  // namespace

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), m_Tabs(new QTabBar(this)), m_Stack(new QStackedWidget(this)) {
  setWindowTitle(caption);
  m_Tabs->setDrawBase(false);
  m_Tabs->setExpanding(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  SetDlgCtrlID(buttons->button(QDialogButtonBox::Ok), dialog_controls::IDOK);
  SetDlgCtrlID(buttons->button(QDialogButtonBox::Cancel), dialog_controls::IDCANCEL);
  SetDlgCtrlID(buttons->button(QDialogButtonBox::Help), kHelpButtonId);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(m_Tabs);
  layout->addWidget(m_Stack);
  layout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(m_Tabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPropertySheet::OnOK);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, &CPropertySheet::OnHelp);
}

// Adding a page to the stack made it a Qt child, which would be deleted with the sheet. Detaching
// it here leaves it to its owner; a page already gone reads as null.
CPropertySheet::~CPropertySheet() {
  for (CPropertyPage* page : m_Pages)
    if (page) page->setParent(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  m_Pages.push_back(page);
  m_Stack->addWidget(page);
  // The first tab added becomes current and would signal it, which would show page 0 and make its
  // controls while pages are still being added.
  const QSignalBlocker quiet(m_Tabs);
  m_Tabs->addTab(page->Caption());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return m_nActive >= 0 ? m_Pages[m_nActive] : nullptr; }

bool CPropertySheet::SetActivePage(int index) {
  // The signal runs OnTabChanged before this call returns, so m_nActive already tells whether the
  // current page let go.
  m_Tabs->setCurrentIndex(index);
  return m_nActive == index;
}

void CPropertySheet::setVisible(bool visible) {
  // Only the first opening picks page 0, before the window appears; a sheet shown again keeps the
  // page it had.
  if (visible && m_nActive < 0 && !m_Pages.empty()) ShowPage(0);
  QDialog::setVisible(visible);
}

void CPropertySheet::OnTabChanged(int index) {
  if (index == m_nActive) return;
  if (CPropertyPage* leaving = GetActivePage(); leaving && !leaving->OnKillActive()) {
    // The tab bar has already moved to the new tab, so it is put back on the page that refused,
    // without asking that page a second time.
    const QSignalBlocker quiet(m_Tabs);
    m_Tabs->setCurrentIndex(m_nActive);
    return;
  }
  ShowPage(index);
}

void CPropertySheet::ShowPage(int index) {
  m_nActive = index;
  m_Pages[index]->CreateControls();
  m_Stack->setCurrentIndex(index);
  const QSignalBlocker quiet(m_Tabs);
  m_Tabs->setCurrentIndex(index);
}

void CPropertySheet::OnOK() {
  // Only the active page still needs saving: the others were saved when they were left. Pages
  // without controls were never shown, so they are not told of OK.
  if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return;
  for (CPropertyPage* page : m_Pages)
    if (page && page->HasControls()) page->OnOK();
  accept();
}

void CPropertySheet::OnHelp() {
  if (CPropertyPage* active = GetActivePage()) active->OnHelp();
}
