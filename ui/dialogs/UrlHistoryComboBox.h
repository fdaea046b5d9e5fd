#pragma once

#include <QComboBox>
#include <memory>

#include "platform/Text.h"

class SettingsSection;

// The URL field of the menu item dialog: an editable drop-down whose list offers the URLs
// entered before, oldest first, as the host application's settings hold them. Each entry
// carries a second text beside its URL (empty for the entries this module adds).
class CUrlHistoryComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CUrlHistoryComboBox(QWidget* parent = nullptr);
  ~CUrlHistoryComboBox() override;

  // Opens the history section `section` and fills the list from it. When the section cannot
  // be opened the list stays empty and later saves write nothing.
  void LoadHistory(TextView section);
  // Remembers the field's current text, trimmed, when it qualifies, and saves the whole list.
  // Returns the entry's index, or -1 when the text does not qualify.
  int AddToHistory();
  // Writes every entry to its numbered value. Values beyond the last entry are left alone.
  void SaveHistory();

  // The second text attached to entry `index`.
  Text SecondText(int index) const;

  // The section name, also the prefix of the value names; empty until a load succeeds.
  Text m_strSection;
  // Open from a successful load until the control goes.
  std::unique_ptr<SettingsSection> m_Key;
  int m_nMaxEntries = 16;

 private:
  // Adds an entry at the end; the field keeps the text it holds.
  void AppendEntry(TextView url, TextView second);
};
