#pragma once

#include <QTabBar>

#include "host/project/Layout.h"

class EditSession;

// The tabs Desktop, Tablet (768 px) and Phone (480 px): choosing one switches the edit session
// to that layout (EditSession::SwitchLayout) and says so.
class LayoutSwitcher : public QTabBar {
  Q_OBJECT

 public:
  LayoutSwitcher(EditSession& session, QWidget* parent);

 signals:
  void layoutSwitched(Layout layout);

 private:
  EditSession& session_;
};
