#pragma once

#include "element/SettingsRecord.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "ui/sheet/PropertyPage.h"

class CFontComboBox;
class QComboBox;

// The property sheet's second page: the arc, the main (trigger) button, the sub-buttons and the
// animation of one radial menu. It works on its own copies of the settings, which the sheet
// assigns before it opens and reads back after OK. The font name and size change at once with
// each choice in their lists; every other member changes when the page saves (leaving the page
// or OK), in the order of DoDataExchange, and a field that holds no integer stops the save.
class CStylePage : public CPropertyPage {
  Q_OBJECT

 public:
  // The page's dialog template.
  static constexpr int IDD = 31515;

  explicit CStylePage(QWidget* parent = nullptr);

  // The font name and the 24 style values, from the element and back.
  void CopyFrom(const SettingsRecord& settings);
  void CopyTo(SettingsRecord& settings) const;

  // Opens the user's guide.
  void ShowHelpDocument();
  void OnHelp() override;

  Text m_strFontName;
  int m_nFontSize;
  COLORREF m_clrText, m_clrBackground, m_clrTextHover, m_clrBackgroundHover, m_clrBorder, m_clrBorderHover;
  COLORREF m_clrIcon, m_clrMainBorder, m_clrMainBackground, m_clrIconHover, m_clrMainBorderHover,
      m_clrMainBackgroundHover;
  // List indexes; -1 for nothing selected.
  int m_nAnimation, m_nEasing, m_nFontStyle;
  int m_nDuration, m_nRadius, m_nMainBorderWidth, m_nBorderWidth, m_nStartAngle, m_nEndAngle, m_nButtonSize,
      m_nIconSize;

 protected:
  void BuildControls() override;
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void AttachControls();
  void OnFontChange(int index);
  void OnSizeChange(int index);

  CFontComboBox* m_FontList = nullptr;
  QComboBox* m_SizeList = nullptr;
  bool m_bControlsAttached = false;
};
