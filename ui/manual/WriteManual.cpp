// Writes the user's guide: its Markdown source laid out with Qt's rich text and printed to PDF,
// with the pictures the program took of the module's dialogs. A picture that is missing stops
// the build rather than leaving a hole in the guide.
//
// usage: spokewise_manual GUIDE.md PICTURES_FOLDER OUT.pdf
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The printable width of an A4 page inside 2 cm margins, in the document's 96-per-inch units.
constexpr double kPrintableWidth = (210.0 - 2 * 20.0) / 25.4 * 96.0;

int Fail(const QString& problem) {
  std::fprintf(stderr, "spokewise_manual: %s\n", qPrintable(problem));
  return 1;
}

// Every picture of the document, with the place it stands.
struct Picture {
  QTextCursor place;
  QTextImageFormat format;
};

std::vector<Picture> Pictures(QTextDocument& document) {
  std::vector<Picture> pictures;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextCursor place(&document);
      place.setPosition(fragment.position());
      place.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      pictures.push_back({place, fragment.charFormat().toImageFormat()});
    }
  }
  return pictures;
}

// Gives the document every picture it shows, narrowing the ones wider than the page.
bool PlacePictures(QTextDocument& document, const QString& folder) {
  for (Picture& picture : Pictures(document)) {
    const QString path = folder + QLatin1Char('/') + picture.format.name();
    const QImage image(path);
    if (image.isNull()) {
      Fail(QStringLiteral("the guide shows %1, which cannot be read").arg(path));
      return false;
    }
    document.addResource(QTextDocument::ImageResource, QUrl(picture.format.name()), image);
    if (image.width() > kPrintableWidth) {
      picture.format.setWidth(kPrintableWidth);
      picture.format.setHeight(kPrintableWidth * image.height() / image.width());
      picture.place.setCharFormat(picture.format);
    }
  }
  return true;
}

// The document's tables, in order.
std::vector<QTextTable*> Tables(QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  return tables;
}

// Tables ruled in a light grey, with a little room in their cells.
void StyleTables(QTextDocument& document) {
  for (QTextTable* table : Tables(document)) {
    QTextTableFormat format = table->format();
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(0xB0, 0xB0, 0xB0));
    format.setCellPadding(4);
    format.setCellSpacing(0);
    table->setFormat(format);
  }
}

bool HoldsPicture(const QTextBlock& block) {
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat()) return true;
  return false;
}

// Moves a heading to the next page when what follows it would not start on the same page.
// Returns whether it moved any.
bool KeepHeadingsWithNext(QTextDocument& document, qreal pageHeight) {
  bool moved = false;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  const qreal lineHeight = QFontMetricsF(document.defaultFont(), layout->paintDevice()).lineSpacing();
  for (QTextBlock heading = document.begin(); heading.isValid(); heading = heading.next()) {
    const QTextBlock next = heading.next();
    if (heading.blockFormat().headingLevel() == 0 || !next.isValid()) continue;
    const QRectF place = layout->blockBoundingRect(heading);
    const qreal roomLeft = (std::floor(place.top() / pageHeight) + 1) * pageHeight - place.bottom();
    // A picture needs its whole height, a paragraph its own or half a page when it is longer,
    // a table its header and a first row.
    const qreal height = layout->blockBoundingRect(next).height();
    const qreal needed = QTextCursor(next).currentTable() ? 4 * lineHeight
                         : HoldsPicture(next)             ? std::min(height, pageHeight)
                                                          : std::min(height, pageHeight / 2);
    if (roomLeft >= needed) continue;
    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(heading).setBlockFormat(format);
    // The layout places what follows anew only when told that all of it moved.
    document.markContentsDirty(0, document.characterCount());
    moved = true;
  }
  return moved;
}

// Where `row` of `table` starts and ends, from the top of the document.
std::pair<qreal, qreal> RowExtent(QTextTable& table, int row) {
  QAbstractTextDocumentLayout* layout = table.document()->documentLayout();
  qreal top = std::numeric_limits<qreal>::max(), bottom = 0;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    top = std::min(top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
    bottom = std::max(bottom, layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
  }
  return {top, bottom};
}

// Splits `table` before `row`: that row and the ones below move into a table of their own,
// of the same format, under a copy of the header row, starting on the next page.
void MoveRowsToNextPage(QTextTable& table, int row) {
  QTextCursor after(table.document());
  after.setPosition(table.lastPosition() + 1);
  QTextTableFormat format = table.format();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  const int moved = table.rows() - row;
  QTextTable* rest = after.insertTable(moved + 1, table.columns(), format);
  for (int column = 0; column < table.columns(); ++column) {
    for (int each = 0; each <= moved; ++each) {
      const QTextTableCell from = table.cellAt(each == 0 ? 0 : row + each - 1, column);
      QTextCursor contents = from.firstCursorPosition();
      contents.setPosition(from.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      rest->cellAt(each, column).firstCursorPosition().insertFragment(contents.selection());
    }
  }
  table.removeRows(row, moved);
}

// Moves every table row that would begin on one page and end on the next to the next page,
// whole, in a table of its own: a row is read across, and a row cut in two reads as two.
// Returns whether it moved any.
bool KeepTableRowsWhole(QTextDocument& document, qreal pageHeight) {
  for (QTextTable* table : Tables(document)) {
    // The header row stays with the first row below it.
    for (int row = 1; row < table->rows(); ++row) {
      const auto [top, bottom] = RowExtent(*table, row);
      if (std::floor(top / pageHeight) == std::floor(bottom / pageHeight)) continue;
      if (row == 1) {
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
      } else {
        MoveRowsToNextPage(*table, row);
      }
      document.markContentsDirty(0, document.characterCount());
      return true;
    }
  }
  return false;
}

// Lays the document out on the writer's pages, 2 cm margins all round, and prints each page with
// its number at the foot. Pictures are kept lossless, so their captions stay sharp.
void Print(QTextDocument& document, QPdfWriter& pdf) {
  QPainter painter(&pdf);
  painter.setRenderHint(QPainter::LosslessImageRendering);
  const int margin = qRound(2 / 2.54 * pdf.logicalDpiY());
  const QRectF body(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin);
  document.documentLayout()->setPaintDevice(&pdf);
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setMargin(0);
  document.rootFrame()->setFrameFormat(frame);
  document.setPageSize(body.size());
  // Each move pushes what follows down, which may call for another: on until none does.
  while (KeepHeadingsWithNext(document, body.height()) | KeepTableRowsWhole(document, body.height())) {
  }

  QFont footer = document.defaultFont();
  footer.setPointSize(8);
  for (int page = 0; page < document.pageCount(); ++page) {
    if (page > 0) pdf.newPage();
    painter.save();
    painter.translate(body.left(), body.top() - page * body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * body.height(), body.width(), body.height());
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(footer);
    painter.drawText(QRectF(body.left(), body.bottom(), body.width(), margin), Qt::AlignCenter,
                     QString::number(page + 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 4) return Fail(QStringLiteral("usage: spokewise_manual GUIDE.md PICTURES_FOLDER OUT.pdf"));
  const QString folder = QFile::decodeName(argv[2]);

  QFile source(QFile::decodeName(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) return Fail(source.fileName() + ": " + source.errorString());
  QTextDocument document;
  QFont font(QStringLiteral("DejaVu Sans"), 10);
  font.setStyleHint(QFont::SansSerif);
  document.setDefaultFont(font);
  document.setMarkdown(QString::fromUtf8(source.readAll()));
  if (!PlacePictures(document, folder)) return 1;
  StyleTables(document);

  QPdfWriter pdf(QFile::decodeName(argv[3]));
  pdf.setTitle(QStringLiteral("Spokewise — user's guide"));
  pdf.setCreator(QStringLiteral("Spokewise"));
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setResolution(300);
  Print(document, pdf);
  return 0;
}
