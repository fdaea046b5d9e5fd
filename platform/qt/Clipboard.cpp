/*
 * Gives format names process-wide numbers and moves bytes to and from the desktop clipboard under
 * those names. A number is a fixed base plus the name's position in one shared list that only
 * grows, so it keeps its meaning once handed out. Reading and writing turn the number back into
 * the name; a number never handed out writes nothing and reads as nothing.
 */
#include "platform/qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/QtText.h"

namespace {

// Numbers start where the system's registered formats start.
constexpr ClipboardFormat kFirstRegisteredFormat = 0xC000;

TextList& RegisteredNames() {
  // Built on the first call, so a static initialiser elsewhere can register a name whatever the
  // order of initialisation.
  static TextList names;
  return names;
}

// The MIME format of a registered number; empty for a number never handed out.
QString MimeFormat(ClipboardFormat format) {
  const TextList& names = RegisteredNames();
  if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= names.size()) return {};
  return ToQString(names[format - kFirstRegisteredFormat]);
}

}  // namespace

ClipboardFormat RegisterClipboardFormat(TextView name) {
  TextList& names = RegisteredNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return kFirstRegisteredFormat + static_cast<ClipboardFormat>(i);
  names.emplace_back(name);
  return kFirstRegisteredFormat + static_cast<ClipboardFormat>(names.size() - 1);
}

bool IsClipboardFormatAvailable(ClipboardFormat format) {
  const QString mime = MimeFormat(format);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return !mime.isEmpty() && data && data->hasFormat(mime);
}

void SetClipboardData(ClipboardFormat format, const std::vector<uint8_t>& bytes) {
  const QString mime = MimeFormat(format);
  if (mime.isEmpty()) return;
  auto* data = new QMimeData;
  data->setData(mime, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  // The clipboard takes the data over.
  QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<uint8_t>> GetClipboardData(ClipboardFormat format) {
  // This also rules out null MIME data, which the next line dereferences.
  if (!IsClipboardFormatAvailable(format)) return std::nullopt;
  const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(MimeFormat(format));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
