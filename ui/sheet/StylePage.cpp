/*
 * Builds the Style page from the tables in the layout and moves its settings between a
 * SettingsRecord, the members and the controls. CopyFrom fills the members, the first showing
 * makes the controls and loads them, a save brings their values back, and CopyTo hands the members
 * on. The font name and size go another way: OnInitDialog selects their list entries and the two
 * change handlers write the members, so DoDataExchange leaves them out.
 */
#include "ui/sheet/StylePage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "platform/qt/DataExchange.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtText.h"
#include "ui/color/ColorPicker.h"
#include "ui/controls/DialogControls.h"
#include "ui/controls/FontComboBox.h"
#include "ui/controls/SpinButtonCtrl.h"
#include "ui/sheet/HelpDocument.h"
#include "ui/sheet/StylePageLayout.h"
#include "ui/sheet/StylePageRules.h"

using namespace style_page;

namespace {

// `id` must have a row, since the search result is dereferenced unchecked. Every id in TabOrder
// has one.
const ControlRow& RowOf(int id) {
  const auto& rows = Rows();
  return *std::find_if(rows.begin(), rows.end(), [id](const ControlRow& row) { return row.id == id; });
}

void PlaceList(QComboBox* list, const DialogUnits& units, const ControlRow& row) {
  dialog_controls::PlaceList(list, units, row.id, row.box.x, row.box.y, row.box.width, row.box.height);
}

// The page's members carry the names of the settings they edit, so one copy serves both ways.
template <typename From, typename To>
void CopyStyleSettings(const From& from, To& to) {
  // Source and target must use the same member names. A setting missing from this list would be
  // neither loaded by CopyFrom nor stored by CopyTo.
  to.m_strFontName = from.m_strFontName;
  to.m_nFontSize = from.m_nFontSize;
  to.m_nFontStyle = from.m_nFontStyle;
  to.m_clrText = from.m_clrText;
  to.m_clrBackground = from.m_clrBackground;
  to.m_clrTextHover = from.m_clrTextHover;
  to.m_clrBackgroundHover = from.m_clrBackgroundHover;
  to.m_clrBorder = from.m_clrBorder;
  to.m_clrBorderHover = from.m_clrBorderHover;
  to.m_clrIcon = from.m_clrIcon;
  to.m_clrMainBorder = from.m_clrMainBorder;
  to.m_clrMainBackground = from.m_clrMainBackground;
  to.m_clrIconHover = from.m_clrIconHover;
  to.m_clrMainBorderHover = from.m_clrMainBorderHover;
  to.m_clrMainBackgroundHover = from.m_clrMainBackgroundHover;
  to.m_nAnimation = from.m_nAnimation;
  to.m_nDuration = from.m_nDuration;
  to.m_nEasing = from.m_nEasing;
  to.m_nButtonSize = from.m_nButtonSize;
  to.m_nMainBorderWidth = from.m_nMainBorderWidth;
  to.m_nBorderWidth = from.m_nBorderWidth;
  to.m_nIconSize = from.m_nIconSize;
  to.m_nStartAngle = from.m_nStartAngle;
  to.m_nEndAngle = from.m_nEndAngle;
  to.m_nRadius = from.m_nRadius;
}

}  // namespace

CStylePage::CStylePage(QWidget* parent) : CPropertyPage(QStringLiteral("Style"), parent) {
  // The numbers and colours have no initialisers of their own, so a default record gives them
  // values until the caller assigns the real ones.
  CopyFrom(SettingsRecord());
  // The font comes before the size because dialog units are worked out from it: 350 x 328 units
  // become pixels according to this font.
  setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(DialogUnits(font()).Rect(0, 0, kPageWidth, kPageHeight).size());
}

void CStylePage::CopyFrom(const SettingsRecord& settings) { CopyStyleSettings(settings, *this); }

// Reads the members, not the controls, so an edit counts only once a save has stored it. If the
// page was never shown, this returns what CopyFrom brought in.
void CStylePage::CopyTo(SettingsRecord& settings) const { CopyStyleSettings(*this, settings); }

void CStylePage::BuildControls() {
  const DialogUnits units(font());
  // Group boxes and labels first: they stay beneath the controls and out of the tab order.
  for (const Group& group : Groups()) {
    auto* box = new QGroupBox(ToQString(group.caption), this);
    dialog_controls::Place(box, units, -1, group.box.x, group.box.y, group.box.width, group.box.height);
  }
  for (const ControlRow& row : Rows()) {
    auto* label = new QLabel(ToQString(row.label), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dialog_controls::Place(label, units, -1, row.labelBox.x, row.labelBox.y, row.labelBox.width, row.labelBox.height);
  }
  // Qt's default tab order is the order of creation, so the controls follow TabOrder rather than
  // the rows, and each id is looked up to find its row.
  for (int id : TabOrder()) {
    const ControlRow& row = RowOf(id);
    switch (row.kind) {
      case ControlKind::NumberField: {
        auto* field = new QLineEdit(this);
        dialog_controls::Place(field, units, id, row.box.x, row.box.y, row.box.width, row.box.height);
        auto* arrows = new CSpinButtonCtrl(this);
        arrows->setObjectName(field->objectName() + QStringLiteral("-arrows"));
        arrows->SetBuddy(field);
        // The arrows run from 0 to the row's own limit, for example 360 for the start angle and 99
        // for a border width.
        arrows->SetRange(0, row.upper);
        break;
      }
      case ControlKind::ColorPicker: {
        auto* picker = new CColorPicker(this);
        picker->setText(ToQString(row.windowText));
        dialog_controls::Place(picker, units, id, row.box.x, row.box.y, row.box.width, row.box.height);
        break;
      }
      case ControlKind::FixedList: {
        auto* list = new QComboBox(this);
        // Entries keep the table's order because the setting is the entry's index: choosing "fade"
        // in the animation list saves 2.
        for (const char16_t* entry : row.entries) list->addItem(ToQString(entry));
        PlaceList(list, units, row);
        break;
      }
      case ControlKind::SizeList:
        m_SizeList = new QComboBox(this);
        PlaceList(m_SizeList, units, row);
        // `activated` reports the user's choices only, so selecting an entry from code in
        // OnInitDialog does not write m_nFontSize. The font list relies on the same for
        // m_strFontName.
        connect(m_SizeList, &QComboBox::activated, this, &CStylePage::OnSizeChange);
        break;
      case ControlKind::FontList:
        m_FontList = new CFontComboBox(this);
        PlaceList(m_FontList, units, row);
        connect(m_FontList, &QComboBox::activated, this, &CStylePage::OnFontChange);
        break;
    }
  }
}

void CStylePage::OnInitDialog() {
  // The base loads the controls through DoDataExchange, which also runs AttachControls, so the
  // font list has had its PreSubclassWindow call before its entries are read below.
  CPropertyPage::OnInitDialog();

  TextList faces;
  for (int i = 0; i < m_FontList->count(); ++i) faces.push_back(FromQString(m_FontList->itemText(i)));
  m_FontList->setCurrentIndex(FontEntryFor(faces, m_strFontName));

  // Added once only, as CreateControls initialises the page a single time. The entries are plain
  // numbers, which OnSizeChange reads back from their text.
  for (int points : kFontSizes) m_SizeList->addItem(QString::number(points));
  m_SizeList->setCurrentIndex(SizeEntryFor(m_nFontSize));
}

void CStylePage::AttachControls() {
  // DoDataExchange comes through here at every load and save, but the controls may be attached
  // only at the first.
  if (m_bControlsAttached) return;
  m_bControlsAttached = true;
  for (CColorPicker* picker : findChildren<CColorPicker*>()) picker->PreSubclassWindow();
  m_FontList->PreSubclassWindow();
}

void CStylePage::DoDataExchange(CDataExchange* pDX) {
  AttachControls();

  // The order decides what a stopped save leaves behind: with a bad radius, animation, duration
  // and easing are already stored, while the border widths and all that follow keep their old
  // values.
  DDX_CBIndex(pDX, IDC_ANIMATION, m_nAnimation);
  DDX_Text(pDX, IDC_DURATION, m_nDuration);
  DDX_CBIndex(pDX, IDC_EASING, m_nEasing);
  DDX_Text(pDX, IDC_RADIUS, m_nRadius);
  DDX_Text(pDX, IDC_MAIN_BORDER_WIDTH, m_nMainBorderWidth);
  DDX_Text(pDX, IDC_BORDER_WIDTH, m_nBorderWidth);
  DDX_Text(pDX, IDC_START_ANGLE, m_nStartAngle);
  DDX_Text(pDX, IDC_END_ANGLE, m_nEndAngle);
  DDX_Text(pDX, IDC_BUTTON_SIZE, m_nButtonSize);
  DDX_CBIndex(pDX, IDC_FONT_STYLE, m_nFontStyle);
  DDX_Text(pDX, IDC_ICON_SIZE, m_nIconSize);

  DDX_ColorPicker(pDX, IDC_BACKGROUND_HOVER, m_clrBackgroundHover);
  DDX_ColorPicker(pDX, IDC_BACKGROUND, m_clrBackground);
  DDX_ColorPicker(pDX, IDC_TEXT_HOVER, m_clrTextHover);
  DDX_ColorPicker(pDX, IDC_TEXT, m_clrText);
  DDX_ColorPicker(pDX, IDC_ICON, m_clrIcon);
  DDX_ColorPicker(pDX, IDC_MAIN_BORDER, m_clrMainBorder);
  DDX_ColorPicker(pDX, IDC_BORDER, m_clrBorder);
  DDX_ColorPicker(pDX, IDC_BORDER_HOVER, m_clrBorderHover);
  DDX_ColorPicker(pDX, IDC_MAIN_BACKGROUND, m_clrMainBackground);
  DDX_ColorPicker(pDX, IDC_ICON_HOVER, m_clrIconHover);
  DDX_ColorPicker(pDX, IDC_MAIN_BORDER_HOVER, m_clrMainBorderHover);
  DDX_ColorPicker(pDX, IDC_MAIN_BACKGROUND_HOVER, m_clrMainBackgroundHover);
}

void CStylePage::OnFontChange(int index) {
  // A negative index means no entry, and the name chosen before stays.
  if (index >= 0) m_strFontName = FromQString(m_FontList->itemText(index));
}

void CStylePage::OnSizeChange(int index) {
  // Turns the entry's text back into a number, so "12" gives 12, and stores it without waiting for
  // a save.
  if (index >= 0) m_nFontSize = text::ParseLeadingInt(FromQString(m_SizeList->itemText(index)));
}

void CStylePage::ShowHelpDocument() { help_document::ShowHelpDocument(this); }

// Reached from the sheet's Help button while this page is the active one.
void CStylePage::OnHelp() { ShowHelpDocument(); }
