#include "platform/qt/DataExchange.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <charconv>
#include <string>

#include "platform/qt/ControlId.h"
#include "platform/qt/QtText.h"

namespace {

// Ends a sweep that stopped at a bad value; caught by RunDataExchange.
struct DataExchangeFailed {};

QString ParseIntMessage() { return QStringLiteral("Please enter an integer."); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

QWidget* CDataExchange::PrepareCtrl(int id) {
  // Remembered so that Fail can put the focus on the control whose value was refused.
  m_pLastControl = GetDlgItem(m_pDlgWnd, id);
  return m_pLastControl;
}

void CDataExchange::Fail(const QString& message) {
  // Titled as the dialog it speaks for: the host's own name says nothing of where it came from.
  const QString title = m_pDlgWnd ? m_pDlgWnd->window()->windowTitle() : QString();
  QMessageBox::warning(m_pDlgWnd, title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, message);
  if (m_pLastControl) {
    m_pLastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl)) edit->selectAll();
  }
  throw DataExchangeFailed{};
}

bool RunDataExchange(QWidget* dialog, bool saveAndValidate, const std::function<void(CDataExchange*)>& exchange) {
  CDataExchange dx(dialog, saveAndValidate);
  try {
    exchange(&dx);
    return true;
  } catch (const DataExchangeFailed&) {
    // Only a refused value ends here; other exceptions from `exchange` pass on to the caller.
    return false;
  }
}

bool ParseWholeInt(TextView text, int& value) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  std::string ascii;
  for (size_t i = begin; i < end; ++i) {
    // Without this test the cast could turn another character into a digit: U+0131 would be cut to
    // 0x31, "1".
    if (text[i] > 0x7F) return false;
    ascii.push_back(static_cast<char>(text[i]));
  }
  // from_chars takes a minus sign but not a plus sign.
  const size_t skipPlus = ascii.size() > 1 && ascii[0] == '+' && ascii[1] != '-' ? 1 : 0;
  const char* first = ascii.data() + skipPlus;
  const char* last = ascii.data() + ascii.size();
  int parsed = 0;
  const auto [stop, error] = std::from_chars(first, last, parsed);
  // The number must reach the end of the text, so "12a" is refused, and a value out of range is an
  // error, not clamped. `value` is set only after this, so a refused text leaves it as it was.
  if (error != std::errc() || stop != last || first == last) return false;
  value = parsed;
  return true;
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  auto* edit = qobject_cast<QLineEdit*>(pDX->PrepareCtrl(id));
  if (!pDX->m_bSaveAndValidate) {
    edit->setText(QString::number(value));
    return;
  }
  if (!ParseWholeInt(FromQString(edit->text()), value)) pDX->Fail(ParseIntMessage());
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  auto* list = qobject_cast<QComboBox*>(pDX->PrepareCtrl(id));
  // A list with nothing selected has the index -1, which is passed through both ways and never
  // fails the sweep.
  if (pDX->m_bSaveAndValidate)
    index = list->currentIndex();
  else
    list->setCurrentIndex(index);
}
