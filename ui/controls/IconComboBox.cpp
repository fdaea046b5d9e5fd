/*
 * Draws an icon list whose rows and selection field look alike, because the delegate and
 * paintEvent both hand a row number to DrawGlyphAndName. The row number alone picks the glyph: row
 * 0 has none and row i takes table entry i - 1. The list must therefore keep the order
 * FillWithIcons gives it, and must be filled before SelectIcon can select anything.
 */
#include "ui/controls/IconComboBox.h"

#include <QPainter>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "platform/qt/QtText.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/controls/IconList.h"
#include "ui/controls/IconTable.h"

namespace {

constexpr int kEntryHeight = 18;
constexpr int kGlyphSide = 14;
constexpr int kGlyphIndent = 2;
constexpr int kTextIndent = 20;
constexpr int kGlyphPoints = 10;

// The face of Debian's fonts-font-awesome.
QFont GlyphFont(const QPaintDevice& device) {
  QFont font(QStringLiteral("FontAwesome"));
  // 10 points in the device's pixels, rounded to the nearest pixel.
  font.setPixelSize(qRound(kGlyphPoints * device.logicalDpiY() / 72.0));
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

// Draws the glyph (none for "(None)") and the name of entry `index` into `area`, in the
// painter's pen; the name in the painter's font.
void DrawGlyphAndName(QPainter& dc, const QRect& area, int index, const QString& text) {
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  if (index >= 1) {
    // The caller's font is kept here and put back after the glyph, since the name must not be
    // drawn in the icon font.
    const QFont textFont = dc.font();
    dc.setFont(GlyphFont(*dc.device()));
    const QRect glyphBox(area.left() + kGlyphIndent, area.top(), kGlyphSide, kGlyphSide);
    dc.drawText(glyphBox, flags, QString(QChar(IconTable[index - 1].codePoint)));
    dc.setFont(textFont);
  }
  // The area is moved by 20 pixels for row 0 too, so "(None)" lines up with the other names
  // although it has no glyph.
  dc.drawText(area.translated(kTextIndent, 0), flags, text);
}

class IconEntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* dc, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    // The view's painter goes on to other rows, so the pen set here must not outlast this one.
    dc->save();
    dc->fillRect(option.rect, GetSysQColor(selected ? SystemColor::Highlight : SystemColor::Window));
    dc->setPen(GetSysQColor(selected ? SystemColor::HighlightText : SystemColor::WindowText));
    DrawGlyphAndName(*dc, option.rect, index.row(), index.data().toString());
    dc->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + kTextIndent, kEntryHeight);
  }
};

}  // namespace

// A combo box does not take ownership of its delegate; having the combo box as parent is what gets
// it deleted.
CIconComboBox::CIconComboBox(QWidget* parent) : QComboBox(parent) { setItemDelegate(new IconEntryDelegate(this)); }

void CIconComboBox::FillWithIcons() {
  setUpdatesEnabled(false);
  clear();
  addItem(ToQString(kNoIconEntry));
  for (const IconTableEntry& icon : IconTable) addItem(ToQString(icon.name));
  setUpdatesEnabled(true);
}

// A name that matches nothing gives 0, so it selects "(None)" instead of leaving the previous
// entry selected.
void CIconComboBox::SelectIcon(TextView iconName) { setCurrentIndex(IconListIndexFor(iconName)); }

// Both -1 (no selection) and 0 give an empty name, so the caption "(None)" is never returned as an
// icon's name.
Text CIconComboBox::SelectedIcon() const { return currentIndex() <= 0 ? Text() : FromQString(currentText()); }

void CIconComboBox::paintEvent(QPaintEvent*) {
  // The field as the style draws a drop-down list, showing the selected entry as the list does.
  QStylePainter dc(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The text and icon are cleared so that the style supplies only the box and its arrow, and the
  // entry is drawn once, by DrawGlyphAndName.
  option.currentText.clear();
  option.currentIcon = QIcon();
  dc.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0) return;
  dc.setPen(palette().color(QPalette::ButtonText));
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawGlyphAndName(dc, field, currentIndex(), currentText());
}
