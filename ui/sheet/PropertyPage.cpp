/*
 * Builds a page's controls once, on demand, and sends both loading and saving through the derived
 * page's DoDataExchange.
 */
#include "ui/sheet/PropertyPage.h"

#include "platform/qt/DataExchange.h"

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent) : QWidget(parent), m_strCaption(caption) {}

void CPropertyPage::CreateControls() {
  if (m_bHasControls) return;
  // Set before building, so a nested call returns at once instead of making the controls twice.
  m_bHasControls = true;
  BuildControls();
  OnInitDialog();
}

bool CPropertyPage::UpdateData(bool saveAndValidate) {
  return RunDataExchange(this, saveAndValidate, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

bool CPropertyPage::OnKillActive() { return UpdateData(true); }

void CPropertyPage::OnInitDialog() { UpdateData(false); }
