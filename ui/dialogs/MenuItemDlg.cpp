/*
 * Builds the window of the menu item dialog and carries values between its Qt controls and the
 * inherited MenuItemDlgState members, which hold the rules. Construction only creates and connects
 * controls; the first setVisible(true) runs the initialisation, so the caller's members must be
 * set before that. A choice in a list then goes through a read of the controls, a state handler
 * and ShowMembers, which ends in ApplyLayout to pick the visible and enabled controls. The
 * connected list and text signals fire for user input but not for programmatic changes, so showing
 * the members does not start another round.
 */
#include "ui/dialogs/MenuItemDlg.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtText.h"
#include "ui/controls/DialogControls.h"
#include "ui/controls/IconComboBox.h"
#include "ui/dialogs/SelectPageDlg.h"
#include "ui/dialogs/UrlHistoryComboBox.h"

using dialog_controls::IDCANCEL;
using dialog_controls::IDOK;

namespace {

// N is deduced from the array, so tables of different lengths share this one function.
template <size_t N>
QStringList Entries(const std::array<const char16_t*, N>& entries) {
  QStringList list;
  for (const char16_t* entry : entries) list << QString::fromUtf16(entry);
  return list;
}

// Shows `index` as the list's selection; -1 or an index past the end shows none.
void ShowIndex(QComboBox* list, int index) { list->setCurrentIndex(index < list->count() ? index : -1); }

// An equal text is not written again, because setText would move the cursor to the end and drop
// the field's undo history.
void ShowText(QLineEdit* field, TextView text) {
  const QString shown = ToQString(text);
  if (field->text() != shown) field->setText(shown);
}

}  // namespace

// The caption is provisional: the caller sets m_bNewItem after construction, so OnInitDialog
// replaces it with Caption().
CMenuItemDlg::CMenuItemDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf16(u"Add Menu Item"));
  BuildControls();
}

void CMenuItemDlg::BuildControls() {
  const DialogUnits units(font());
  setFixedSize(units.Rect(0, 0, 300, 210).size());
  auto place = [&](QWidget* control, int id, int x, int y, int width, int height) {
    dialog_controls::Place(control, units, id, x, y, width, height);
  };
  auto group = [&](const char16_t* caption, int x, int y, int width, int height) {
    place(new QGroupBox(QString::fromUtf16(caption), this), -1, x, y, width, height);
  };
  auto label = [&](const char16_t* caption, int id, int x, int y, int width, int height) {
    auto* created = new QLabel(QString::fromUtf16(caption), this);
    created->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(created, id, x, y, width, height);
    return created;
  };
  // Returns a plain QComboBox pointer; callers that pass a subclass cast back to the type they
  // have just created.
  auto list = [&](QComboBox* created, int id, int x, int y, int width, int droppedHeight) {
    dialog_controls::PlaceList(created, units, id, x, y, width, droppedHeight);
    return created;
  };
  auto field = [&](int id, int x, int y, int width, int height) {
    auto* created = new QLineEdit(this);
    place(created, id, x, y, width, height);
    return created;
  };
  auto button = [&](const char16_t* caption, int id, int x, int y) {
    auto* created = new QPushButton(QString::fromUtf16(caption), this);
    place(created, id, x, y, 50, 14);
    return created;
  };

  group(u"General", 6, 3, 288, 51);
  // A caption's & letter moves the focus to its buddy, so the field is stored in its member and
  // tied to its label in one expression.
  label(u"Te&xt:", -1, 12, 16, 49, 12)->setBuddy(m_TextField = field(IDC_TEXT, 62, 16, 225, 12));
  m_IconLabel = label(u"&Icon:", -1, 12, 33, 49, 12);
  m_IconLabel->setBuddy(m_IconList =
                            static_cast<CIconComboBox*>(list(new CIconComboBox(this), IDC_ICON, 62, 33, 100, 175)));

  group(u"Link", 6, 57, 288, 67);
  label(u"&Link To:", -1, 12, 70, 49, 12)
      ->setBuddy(m_LinkTypeList = list(new QComboBox(this), IDC_LINK_TYPE, 62, 70, 100, 50));
  m_LinkTypeList->addItems(Entries(kLinkTypeEntries));
  m_UrlLabel = label(u"&URL:", IDC_URL_LABEL, 12, 87, 49, 12);
  // The URL, page name, file name and smartlink controls all sit at 62, 87, and the Select and
  // Browse buttons share 237, 104; ApplyLayout decides which of them show.
  m_UrlField = static_cast<CUrlHistoryComboBox*>(list(new CUrlHistoryComboBox(this), IDC_URL, 62, 87, 225, 72));
  m_PageNameField = field(IDC_PAGE_NAME, 62, 87, 225, 12);
  m_PageNameField->setReadOnly(true);
  m_FileNameField = field(IDC_FILE_NAME, 62, 87, 225, 12);
  m_SmartLinkList = list(new QComboBox(this), IDC_SMART_LINK, 62, 87, 225, 30);
  m_SmartLinkList->addItems(Entries(kSmartLinkEntries));
  label(u"Book&mark:", -1, 12, 104, 49, 12)
      ->setBuddy(m_BookmarkList = list(new QComboBox(this), IDC_BOOKMARK, 62, 104, 100, 75));
  m_SelectButton = button(u"&Select...", IDC_SELECT, 237, 104);
  m_BrowseButton = button(u"&Browse...", IDC_BROWSE, 237, 104);

  group(u"Target Window or Frame", 6, 128, 288, 54);
  label(u"&Target:", IDC_TARGET_LABEL, 12, 142, 49, 12)
      ->setBuddy(m_TargetTypeList = list(new QComboBox(this), IDC_TARGET_TYPE, 62, 142, 140, 67));
  m_TargetTypeList->addItems(Entries(kTargetTypeEntries));
  label(u"&Value:", IDC_VALUE_LABEL, 210, 142, 22, 12)
      ->setBuddy(m_TargetValueBox = list(new QComboBox(this), IDC_TARGET_VALUE, 237, 142, 50, 67));
  m_TargetValueBox->setEditable(true);
  // Without NoInsert, pressing Enter on a typed frame name would add it to the list of fixed
  // targets.
  m_TargetValueBox->setInsertPolicy(QComboBox::NoInsert);
  m_TargetValueBox->addItems(Entries(kTargetValueEntries));

  m_OkButton = button(u"OK", IDOK, 189, 190);
  m_OkButton->setDefault(true);
  QPushButton* cancel = button(u"Cancel", IDCANCEL, 244, 190);

  // The icon row stays hidden: an item's icon name passes through unchanged.
  for (QWidget* hidden : {static_cast<QWidget*>(m_IconLabel), static_cast<QWidget*>(m_IconList)}) {
    // An explicit hide() holds when the dialog is shown; Qt would otherwise show the child along
    // with its parent.
    hidden->hide();
    hidden->setEnabled(false);
  }
  // A starting state only: the ApplyLayout at the end of the first ShowMembers sets the visibility
  // of all six shared controls.
  m_PageNameField->hide();
  m_SmartLinkList->hide();
  m_SelectButton->hide();
  m_BrowseButton->hide();

  connect(m_TextField, &QLineEdit::textEdited, this, &CMenuItemDlg::UpdateOkButton);
  connect(m_LinkTypeList, &QComboBox::activated, this, &CMenuItemDlg::OnLinkTypeChange);
  connect(m_TargetTypeList, &QComboBox::activated, this, [this] { Exchange(&MenuItemDlgState::OnTargetTypeChange); });
  connect(m_BookmarkList, &QComboBox::activated, this, [this] { Exchange(&MenuItemDlgState::OnBookmarkChange); });
  connect(m_SmartLinkList, &QComboBox::activated, this, [this] { Exchange(&MenuItemDlgState::OnSmartLinkChange); });
  connect(m_IconList, &QComboBox::activated, this, &CMenuItemDlg::OnIconChange);
  connect(m_SelectButton, &QPushButton::clicked, this, &CMenuItemDlg::OnSelectPage);
  connect(m_BrowseButton, &QPushButton::clicked, this, &CMenuItemDlg::OnBrowse);
  connect(m_OkButton, &QPushButton::clicked, this, &CMenuItemDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// show() and exec() both arrive here, so the initialisation can wait until the caller has set the
// members. A later showing skips it and keeps the state of the previous one.
void CMenuItemDlg::setVisible(bool visible) {
  if (visible && !m_bInitialised) {
    m_bInitialised = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

void CMenuItemDlg::OnInitDialog() {
  // The history is loaded first, so that the setEditText in ShowMembers has the last word on the
  // URL box.
  m_UrlField->LoadHistory(kUrlHistorySection);
  Initialise();
  setWindowTitle(QString::fromUtf16(Caption()));
  {
    // No signal sent while the list is filled may reach OnIconChange, which would overwrite
    // m_strIcon before SelectIcon has used it.
    const QSignalBlocker quiet(m_IconList);
    m_IconList->FillWithIcons();
    m_IconList->SelectIcon(m_strIcon);
  }
  ShowMembers();
}

// Hidden controls are read as well, which works because ShowMembers writes them too. A list
// without a selection gives -1, as Link To does for a smartlink; m_nLayout is not read here and so
// still remembers that kind. m_strIcon is left to OnIconChange.
void CMenuItemDlg::ReadControls() {
  m_strText = FromQString(m_TextField->text());
  m_strURL = FromQString(m_UrlField->currentText());
  m_strPageName = FromQString(m_PageNameField->text());
  m_nLinkType = m_LinkTypeList->currentIndex();
  m_strTarget = FromQString(m_TargetValueBox->currentText());
  m_strFileName = FromQString(m_FileNameField->text());
  m_nTargetType = m_TargetTypeList->currentIndex();
  m_nSmartLink = m_SmartLinkList->currentIndex();
  m_nBookmark = m_BookmarkList->currentIndex();
}

void CMenuItemDlg::ShowMembers() {
  const QSignalBlocker quietBookmarks(m_BookmarkList);
  ShowText(m_TextField, m_strText);
  m_UrlField->setEditText(ToQString(m_strURL));
  ShowText(m_PageNameField, m_strPageName);
  ShowIndex(m_LinkTypeList, m_nLinkType);
  // The value box selects the entry the target begins, or holds the target as it is.
  const QString target = ToQString(ShownTarget(m_strTarget));
  // findText gives -1 for a target outside the list, and selecting -1 blanks the edit line, so the
  // text has to be set afterwards. A target of "_b" is shown as "_blank" and selects entry 0;
  // "main" selects nothing and stays as text.
  m_TargetValueBox->setCurrentIndex(m_TargetValueBox->findText(target));
  m_TargetValueBox->setEditText(target);
  ShowText(m_FileNameField, m_strFileName);
  ShowIndex(m_TargetTypeList, m_nTargetType);
  ShowIndex(m_SmartLinkList, m_nSmartLink);
  QStringList bookmarks, listed;
  for (const Text& entry : m_Bookmarks) bookmarks << ToQString(entry);
  for (int i = 0; i < m_BookmarkList->count(); ++i) listed << m_BookmarkList->itemText(i);
  // addItems selects the first entry of an emptied list, so ShowIndex must follow the refill; it
  // also needs the new count to check m_nBookmark.
  if (listed != bookmarks) {
    m_BookmarkList->clear();
    m_BookmarkList->addItems(bookmarks);
  }
  ShowIndex(m_BookmarkList, m_nBookmark);
  ApplyLayout();
}

void CMenuItemDlg::ApplyLayout() {
  const Layout& layout = CurrentLayout();
  // Must keep the order of SharedControl, by which layout.shown is indexed.
  QWidget* shared[kSharedControlCount] = {m_UrlField,      m_PageNameField, m_FileNameField,
                                          m_SmartLinkList, m_SelectButton,  m_BrowseButton};
  for (int i = 0; i < kSharedControlCount; ++i) {
    shared[i]->setVisible(layout.shown[i]);
    // Indexes 0 to 3 are the fields, so the label's shortcut goes to the visible field and not to
    // a button: a page link shows 1 and 4, and 1 becomes the buddy.
    if (layout.shown[i] && i < kSelectButton) m_UrlLabel->setBuddy(shared[i]);
  }
  m_UrlLabel->setText(QString::fromUtf16(layout.urlLabel));
  m_BookmarkList->setEnabled(layout.bookmarksEnabled);
  m_TargetTypeList->setEnabled(layout.targetKindEnabled);
  m_TargetValueBox->setEnabled(TargetValueEnabled());
  m_OkButton->setEnabled(OkEnabled());
}

void CMenuItemDlg::Exchange(void (MenuItemDlgState::*handler)()) {
  ReadControls();
  (this->*handler)();
  ShowMembers();
}

void CMenuItemDlg::OnLinkTypeChange() {
  Exchange(&MenuItemDlgState::OnLinkTypeChange);
  QWidget* focus[kSharedControlCount] = {m_UrlField,      m_PageNameField, m_FileNameField,
                                         m_SmartLinkList, m_SelectButton,  m_BrowseButton};
  // The focus moves after the exchange, when ApplyLayout has already made the control visible.
  focus[m_FocusAfterLinkChange]->setFocus();
}

void CMenuItemDlg::OnSelectPage() {
  // Typed text is saved before the picker opens, because ShowMembers below runs even after Cancel
  // and would otherwise bring back older values.
  ReadControls();
  CSelectPageDlg picker(this);
  picker.m_pSiteStructure = m_pSiteStructure;
  picker.m_strPageName = m_strPageName;
  // Both tests are needed: the picker also stores a folder in m_pSelectedNode without closing, so
  // the pointer can be set after a Cancel. The node lies in the site structure, not in the picker.
  if (picker.exec() == QDialog::Accepted && picker.m_pSelectedNode) OnPageSelected(*picker.m_pSelectedNode);
  ShowMembers();
}

void CMenuItemDlg::OnBrowse() {
  const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("All Files (*)"));
  // Cancelling gives an empty path and leaves members and controls as they are.
  if (path.isEmpty()) return;
  ReadControls();
  OnFileChosen(FromQString(path));
  ShowMembers();
}

void CMenuItemDlg::OnIconChange() { m_strIcon = m_IconList->SelectedIcon(); }

// Reads first because OkEnabled tests m_strText, not the field itself.
void CMenuItemDlg::UpdateOkButton() {
  ReadControls();
  m_OkButton->setEnabled(OkEnabled());
}

// The history takes the URL field's text before OnOK can replace the URL. The second show and read
// pass the members through the controls once more, which completes a typed target: "_s" is shown
// as "_self" and read back as that. The caller's results are final only after this.
void CMenuItemDlg::accept() {
  ReadControls();
  m_UrlField->AddToHistory();
  OnOK();
  ShowMembers();
  ReadControls();
  QDialog::accept();
}
