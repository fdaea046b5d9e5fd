/*
 * A combo box for choosing one icon by name, each drawn as a font glyph followed by its name.
 * FillWithIcons puts the no-icon entry in row 0 and the rows of IconTable after it in table order,
 * so row n stands for IconTable[n - 1], and the drawing relies on this offset. The open list,
 * through IconEntryDelegate, and the closed field, through paintEvent, both draw with DrawEntry
 * and so look alike.
 */
#include "ui/IconComboBox.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "platform/qt/QtText.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/IconList.h"
#include "ui/IconTable.h"

namespace {

constexpr int kEntryHeight = 18;
constexpr int kGlyphSide = 14;
constexpr int kGlyphIndent = 2;
constexpr int kTextIndent = 20;
constexpr int kGlyphPoints = 10;

// The face of Debian's fonts-font-awesome.
QFont GlyphFont(const QPaintDevice& device) {
  QFont font(QStringLiteral("FontAwesome"));
  // The pixel size follows the device's resolution, with integer division: at 96 dpi, 10 * 96 / 72
  // gives 13 pixels, at 144 dpi 20.
  font.setPixelSize(kGlyphPoints * device.logicalDpiY() / 72);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  return font;
}

// Draws entry `index` with `text` into `area`: the glyph (none for "(None)") and the name. With
// no entry (-1) only the background.
void DrawEntry(QPainter& dc, const QRect& area, int index, const QString& text, bool selected) {
  dc.fillRect(area, GetSysQColor(selected ? SystemColor::Highlight : SystemColor::Window));
  if (index < 0) return;
  dc.save();
  dc.setPen(GetSysQColor(selected ? SystemColor::HighlightText : SystemColor::WindowText));
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  const QFont textFont = dc.font();
  // Row 0 is the no-icon entry and gets no glyph; without this test it would read IconTable[-1].
  if (index >= 1) {
    dc.setFont(GlyphFont(*dc.device()));
    const QRect glyphBox(area.left() + kGlyphIndent, area.top(), kGlyphSide, kGlyphSide);
    dc.drawText(glyphBox, flags, QString(QChar(IconTable[index - 1].codePoint)));
    dc.setFont(textFont);
  }
  dc.drawText(area.translated(kTextIndent, 0), flags, text);
  dc.restore();
}

class IconEntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* dc, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    DrawEntry(*dc, option.rect, index.row(), index.data().toString(), option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The base class knows nothing of the glyph, so the shift that DrawEntry gives the name is
    // added to its width.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + kTextIndent, kEntryHeight);
  }
};

}  // namespace

CIconComboBox::CIconComboBox(QWidget* parent) : QComboBox(parent) { setItemDelegate(new IconEntryDelegate(this)); }

void CIconComboBox::FillWithIcons() {
  setUpdatesEnabled(false);
  clear();
  addItem(ToQString(kNoIconEntry));
  for (const IconTableEntry& icon : IconTable) addItem(ToQString(icon.name));
  setUpdatesEnabled(true);
}

void CIconComboBox::SelectIcon(TextView iconName) { setCurrentIndex(IconListIndexFor(iconName)); }

// An empty box (-1) and the no-icon entry (0) both give an empty name.
Text CIconComboBox::SelectedIcon() const { return currentIndex() <= 0 ? Text() : FromQString(currentText()); }

void CIconComboBox::paintEvent(QPaintEvent*) {
  QStylePainter dc(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  option.currentIcon = QIcon();
  dc.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawEntry(dc, field, currentIndex(), currentText(), hasFocus());
  // With no entry DrawEntry stops after the background, so focus gets a frame of its own here.
  if (currentIndex() < 0 && hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = field;
    dc.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}
