#pragma once

#include <functional>

#include "platform/Text.h"

class QString;
class QWidget;

// One sweep of a dialog's data exchange: either every control shows its member (loading) or
// every member takes its control's value (saving). The DDX_ helpers take it first. When
// saving, a control that holds no valid value stops the sweep: its message is shown, the focus
// returns to it and the sweep reports failure.
class CDataExchange {
 public:
  CDataExchange(QWidget* dialog, bool saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control numbered `id` in the dialog (see ControlId.h), or null; remembered as the one
  // that a failure returns the focus to.
  QWidget* PrepareCtrl(int id);
  // Shows `message` over the dialog, returns the focus to the last prepared control (its text
  // selected when it is an edit box) and ends the sweep.
  [[noreturn]] void Fail(const QString& message);

  // True when saving: members take the controls' values.
  const bool m_bSaveAndValidate;
  QWidget* const m_pDlgWnd;

 private:
  QWidget* m_pLastControl = nullptr;
};

// Runs `exchange` as one sweep over `dialog`; false when a save stopped at a bad value.
bool RunDataExchange(QWidget* dialog, bool saveAndValidate, const std::function<void(CDataExchange*)>& exchange);

// An edit box as a decimal integer. Saving accepts any integer an int holds, blanks around it
// allowed; anything else stops the sweep with the request for an integer.
void DDX_Text(CDataExchange* pDX, int id, int& value);
// A drop-down list's selection as its zero-based index, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);

// The whole text as an integer, or false (and `value` untouched) when it is not one.
bool ParseWholeInt(TextView text, int& value);
