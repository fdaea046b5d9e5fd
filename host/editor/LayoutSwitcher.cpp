/*
 * Shows the layouts as tabs in the order of kLayouts, so that a tab's index finds its layout
 * there, and passes each change of tab to the edit session.
 */
#include "host/editor/LayoutSwitcher.h"

#include "host/editor/EditSession.h"

LayoutSwitcher::LayoutSwitcher(EditSession& session, QWidget* parent) : QTabBar(parent), session_(session) {
  setObjectName(QStringLiteral("layouts"));
  for (Layout layout : kLayouts) {
    const QString name = QString::fromLatin1(LayoutName(layout));
    addTab(layout == Layout::kDesktop ? name : QStringLiteral("%1 (%2 px)").arg(name).arg(BreakpointKey(layout)));
  }
  setToolTip(
      QStringLiteral("The layout shown: moving or resizing a radial menu, or its font size, changes this "
                     "layout only; a narrower layout takes the wider one's place until it is given its own"));
  // Connected after the tabs are added: the first one added becomes current and would otherwise
  // switch the session during construction.
  connect(this, &QTabBar::currentChanged, this, [this](int index) {
    if (index < 0) return;
    const Layout layout = kLayouts[static_cast<size_t>(index)];
    // The session switches first, so receivers of the signal find it in the new layout.
    session_.SwitchLayout(layout);
    emit layoutSwitched(layout);
  });
}
