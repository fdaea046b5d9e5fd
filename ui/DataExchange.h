#pragma once

#include <functional>

#include "platform/Text.h"

class QString;
class QWidget;

// One sweep of values between a dialog's members and its controls, in either direction. When
// saving, a control that holds no valid value stops the sweep: its message is shown, the focus
// returns to it and the sweep reports failure.
class CDataExchange {
 public:
  CDataExchange(QWidget* dialog, bool saveAndValidate);

  // The control with id `id`; remembered as the one that a failure returns the focus to.
  QWidget* PrepareCtrl(int id);
  // Shows `message` over the dialog, returns the focus to the last prepared control (its text
  // selected when it is an edit box) and ends the sweep.
  [[noreturn]] void Fail(const QString& message);

  const bool m_bSaveAndValidate;
  QWidget* const m_pDlgWnd;

 private:
  QWidget* m_pLastControl = nullptr;
};

// Runs `exchange` as one sweep over `dialog`; false when a save stopped at a bad value.
bool RunDataExchange(QWidget* dialog, bool saveAndValidate, const std::function<void(CDataExchange&)>& exchange);

// A number field as a decimal integer. Saving accepts any integer, blanks around it allowed;
// anything else stops the sweep with the request for an integer.
void DDX_Text(CDataExchange& dx, int id, int& value);
// A drop-down list's selection as its zero-based index, -1 for none.
void DDX_CBIndex(CDataExchange& dx, int id, int& index);

// The whole text as an integer, or false when it is not one that an int holds.
bool ParseWholeInt(TextView text, int& value);
