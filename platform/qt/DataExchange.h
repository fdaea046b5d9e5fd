#pragma once

class QWidget;

// One sweep of a dialog's data exchange: either every control shows its member (loading) or
// every member takes its control's value (saving). The DDX_ helpers take it first.
class CDataExchange {
 public:
  CDataExchange(QWidget* dialog, bool saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control numbered `id` in the dialog (see ControlId.h), or null.
  QWidget* PrepareCtrl(int id) const;

  // True when saving: members take the controls' values.
  const bool m_bSaveAndValidate;
  QWidget* const m_pDlgWnd;
};
