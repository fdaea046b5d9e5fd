#pragma once

#include <QDialog>

#include "ui/dialogs/MenuItemDlgState.h"

class CIconComboBox;
class CUrlHistoryComboBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog in which one menu item is added or edited. The caller sets m_bNewItem,
// m_pSiteStructure, m_strText, m_strURL, m_strTarget and m_strIcon, runs it, and after OK reads
// m_strText, m_strURL, m_strTarget and m_strIcon. Each handler reads every control into the
// members, applies the dialog's rules (MenuItemDlgState) and shows the members again.
class CMenuItemDlg : public QDialog, public MenuItemDlgState {
  Q_OBJECT

 public:
  enum ControlId {
    IDC_TEXT = 142,
    IDC_ICON = 5065,
    IDC_LINK_TYPE = 148,
    IDC_URL_LABEL = 5051,
    IDC_URL = 5040,
    IDC_PAGE_NAME = 434,
    IDC_FILE_NAME = 127,
    IDC_SMART_LINK = 692,
    IDC_BOOKMARK = 265,
    IDC_SELECT = 192,
    IDC_BROWSE = 128,
    IDC_TARGET_LABEL = 427,
    IDC_TARGET_TYPE = 689,
    IDC_VALUE_LABEL = 688,
    IDC_TARGET_VALUE = 5018,
  };
  // The settings section of the URL history.
  static constexpr char16_t kUrlHistorySection[] = u"URL_History";

  explicit CMenuItemDlg(QWidget* parent = nullptr);

  // Runs the initialisation once, before the dialog first appears.
  void setVisible(bool visible) override;
  void accept() override;

 private:
  void BuildControls();
  void OnInitDialog();
  // The two directions of the data exchange.
  void ReadControls();
  void ShowMembers();
  void ApplyLayout();
  // Reads the controls, runs `handler` and shows the members.
  void Exchange(void (MenuItemDlgState::*handler)());

  void OnLinkTypeChange();
  void OnSelectPage();
  void OnBrowse();
  void OnIconChange();
  void UpdateOkButton();

  bool m_bInitialised = false;
  QLineEdit* m_TextField;
  CIconComboBox* m_IconList;
  QLabel* m_IconLabel;
  QComboBox* m_LinkTypeList;
  QLabel* m_UrlLabel;
  CUrlHistoryComboBox* m_UrlField;
  QLineEdit* m_PageNameField;
  QLineEdit* m_FileNameField;
  QComboBox* m_SmartLinkList;
  QComboBox* m_BookmarkList;
  QPushButton* m_SelectButton;
  QPushButton* m_BrowseButton;
  QComboBox* m_TargetTypeList;
  QComboBox* m_TargetValueBox;
  QPushButton* m_OkButton;
};
