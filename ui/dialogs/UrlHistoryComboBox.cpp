#include "ui/dialogs/UrlHistoryComboBox.h"

#include <QLineEdit>

#include "platform/qt/QtText.h"
#include "platform/qt/SettingsStore.h"
#include "ui/dialogs/UrlHistory.h"

CUrlHistoryComboBox::CUrlHistoryComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // The list changes only through the history rules, never by pressing Enter in the field.
  setInsertPolicy(QComboBox::NoInsert);
}

CUrlHistoryComboBox::~CUrlHistoryComboBox() = default;

void CUrlHistoryComboBox::LoadHistory(TextView section) {
  auto key = std::make_unique<SettingsSection>(section);
  if (!key->IsOpen()) return;
  m_Key = std::move(key);
  m_strSection = section;
  // The count is not stored: the list ends at the first missing or empty value.
  for (int i = 0;; ++i) {
    const std::optional<Text> value = m_Key->Read(url_history::ValueName(m_strSection, i));
    if (!value || value->empty()) break;
    const url_history::Entry entry = url_history::ParseValue(*value);
    AppendEntry(entry.url, entry.second);
  }
}

int CUrlHistoryComboBox::AddToHistory() {
  const QString url = lineEdit()->text().trimmed();
  if (!url_history::Qualifies(FromQString(url))) return -1;
  int index = findText(url, Qt::MatchFixedString);
  if (index < 0) {
    if (count() >= m_nMaxEntries) {
      const QString field = currentText();
      removeItem(0);
      setEditText(field);
    }
    AppendEntry(FromQString(url), Text());
    index = count() - 1;
  }
  SaveHistory();
  return index;
}

void CUrlHistoryComboBox::SaveHistory() {
  if (!m_Key) return;
  for (int i = 0; i < count(); ++i) {
    const url_history::Entry entry{FromQString(itemText(i)), SecondText(i)};
    m_Key->Write(url_history::ValueName(m_strSection, i), url_history::FormatValue(entry));
  }
  m_Key->Flush();
}

Text CUrlHistoryComboBox::SecondText(int index) const { return FromQString(itemData(index).toString()); }

void CUrlHistoryComboBox::AppendEntry(TextView url, TextView second) {
  // Adding to an empty list would show the new entry in the field.
  const QString field = currentText();
  addItem(ToQString(url), ToQString(second));
  setEditText(field);
}
