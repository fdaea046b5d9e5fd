#include "platform/qt/DataExchange.h"

#include "platform/qt/ControlId.h"

QWidget* CDataExchange::PrepareCtrl(int id) const { return GetDlgItem(m_pDlgWnd, id); }
