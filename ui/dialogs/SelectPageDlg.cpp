/*
 * Shows the site's folders and pages as a tree and hands the chosen page back in m_pSelectedNode.
 * The caller sets m_pSiteStructure and m_strPageName before the dialog opens; OnInitDialog then
 * builds the tree and reveals either the named page or the node remembered in the settings. Tree
 * items carry plain pointers to the site nodes, so the structure must outlive the dialog's use of
 * them. OK and a double click both end in OnOK, which accepts pages but not folders.
 */
#include "ui/dialogs/SelectPageDlg.h"

#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <vector>

#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SettingsStore.h"
#include "site/SiteStructure.h"
#include "ui/controls/DialogControls.h"
#include "ui/controls/TreeWidgetItems.h"

using dialog_controls::IDCANCEL;
using dialog_controls::IDOK;

namespace {

// Indexes into m_ImageList, so the order must match the icons returned by TreeIcons.
enum TreeIcon { kSiteIcon, kPageIcon, kFolderIcon };

constexpr char16_t kProfileSection[] = u"Settings";
constexpr char16_t kLastExpandedEntry[] = u"LastExpanded";

// GetAnchorMap hands out a bare pointer without a count, so the -1 entry has to stay last to mark
// the end.
const CAnchoredDialog::AnchorPair kAnchors[] = {
    {CSelectPageDlg::IDC_TREE, CAnchoredDialog::ANCHOR_STRETCH_X | CAnchoredDialog::ANCHOR_STRETCH_Y},
    {IDOK, CAnchoredDialog::ANCHOR_MOVE_X | CAnchoredDialog::ANCHOR_MOVE_Y},
    {IDCANCEL, CAnchoredDialog::ANCHOR_MOVE_X | CAnchoredDialog::ANCHOR_MOVE_Y},
    {-1, 0},
};

std::array<QIcon, 3> TreeIcons(const QStyle* style) {
  return {style->standardIcon(QStyle::SP_DriveNetIcon), style->standardIcon(QStyle::SP_FileIcon),
          style->standardIcon(QStyle::SP_DirIcon)};
}

// The "Web Site" item carries no pointer and would give null here, which is why callers rule it
// out before they use the node.
CSiteNode* SiteNodeOf(const QTreeWidgetItem* item) {
  return static_cast<CSiteNode*>(item->data(0, Qt::UserRole).value<void*>());
}

// Tests the element name, not the "name" attribute that the tree shows as label.
bool IsFolder(const CSiteNode* node) { return text::EqualsNoCase(node->m_strName, u"folder"); }

// Expands the item's ancestors and scrolls it into view.
void Reveal(QTreeWidget* tree, QTreeWidgetItem* item) {
  // Starts at the parent, so the item itself is not expanded.
  for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
  tree->scrollToItem(item);
}

}  // namespace

CSelectPageDlg::CSelectPageDlg(QWidget* parent) : CAnchoredDialog(parent) {
  setWindowTitle(QStringLiteral("Select Page"));
  // The font is set before the units are taken from it, as the sizes and positions below are
  // computed from those units.
  setFont(DialogFont(QStringLiteral("MS Shell Dlg"), 8));
  const DialogUnits units(font());
  resize(units.Rect(0, 0, 300, 254).size());

  m_TreeCtrl = new QTreeWidget(this);
  dialog_controls::Place(m_TreeCtrl, units, IDC_TREE, 7, 8, 285, 221);
  m_TreeCtrl->setHeaderHidden(true);
  m_TreeCtrl->setRootIsDecorated(true);
  m_TreeCtrl->setIconSize(QSize(16, 16));

  m_OkButton = new QPushButton(QStringLiteral("OK"), this);
  dialog_controls::Place(m_OkButton, units, IDOK, 187, 234, 50, 14);
  m_OkButton->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  dialog_controls::Place(cancel, units, IDCANCEL, 242, 234, 50, 14);

  m_ImageList = TreeIcons(style());
  m_hIcon = m_ImageList[kSiteIcon];
  connect(m_OkButton, &QPushButton::clicked, this, &CSelectPageDlg::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_TreeCtrl, &QTreeWidget::itemDoubleClicked, this, &CSelectPageDlg::OnOK);
  connect(m_TreeCtrl, &QTreeWidget::itemSelectionChanged, this, &CSelectPageDlg::OnSelectionChanged);
}

// The destructor body runs before Qt deletes the child widgets, so the tree still exists at this
// point.
CSelectPageDlg::~CSelectPageDlg() { DeleteAllItems(m_TreeCtrl); }

const CAnchoredDialog::AnchorPair* CSelectPageDlg::GetAnchorMap() const { return kAnchors; }

void CSelectPageDlg::OnInitDialog() {
  InitAnchors(true, true);
  setWindowIcon(m_hIcon);

  m_hWebSite = new QTreeWidgetItem(m_TreeCtrl, QStringList(QStringLiteral("Web Site")));
  m_hWebSite->setIcon(0, m_ImageList[kSiteIcon]);
  if (m_pSiteStructure) AddPageNodes(&m_pSiteStructure->m_Root, m_hWebSite);
  m_hWebSite->setExpanded(true);

  // A page name that is not found does not fall back on the remembered node; that is used only
  // when no page was chosen.
  if (!m_strPageName.empty() && m_strPageName != kNoPageChosen) {
    if (QTreeWidgetItem* page = FindItemByText(m_strPageName)) {
      m_TreeCtrl->setCurrentItem(page);
      Reveal(m_TreeCtrl, page);
    }
  } else if (QTreeWidgetItem* remembered = FindItemByText(GetProfileString(kProfileSection, kLastExpandedEntry, u""))) {
    Reveal(m_TreeCtrl, remembered);
    remembered->setExpanded(true);
  }
  // Only what the user expands from here on is remembered.
  connect(m_TreeCtrl, &QTreeWidget::itemExpanded, this, &CSelectPageDlg::OnItemExpanded);
}

// Nodes other than folders and pages are skipped with their children, so a visited node's parent
// has an item or is the site root. For a folder at depth 1 holding a page at depth 2, the folder
// goes under entry 0 and becomes entry 1, and the page goes under entry 1. The next node at depth
// 1 uses entry 0 again and replaces the folder.
void CSelectPageDlg::AddPageNodes(CSiteNode* siteRoot, QTreeWidgetItem* treeRoot) {
  // The item made last at each depth: the one a node one level deeper goes under.
  std::vector<QTreeWidgetItem*> itemAtDepth{treeRoot};
  VisitSitePreorder(*siteRoot, [&](CSiteNode& node, int depth) {
    // Depth 0 is the site root, which treeRoot already stands for.
    if (depth == 0) return SiteWalk::IntoChildren;
    // The comparisons below are exact, so the name is lower-cased first.
    text::ToLowerInPlace(node.m_strName);
    const bool folder = node.m_strName == u"folder";
    if (!folder && node.m_strName != u"page") return SiteWalk::SkipChildren;
    auto* item = new QTreeWidgetItem(itemAtDepth[static_cast<size_t>(depth) - 1],
                                     QStringList(ToQString(m_pSiteStructure->GetAttribute(&node, u"name"))));
    item->setIcon(0, m_ImageList[folder ? kFolderIcon : kPageIcon]);
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&node)));
    // Drops items at this depth or deeper, which belong to branches already finished.
    itemAtDepth.resize(static_cast<size_t>(depth));
    itemAtDepth.push_back(item);
    return SiteWalk::IntoChildren;
  });
}

// Compares labels without regard to letter case and returns the first match in tree order, inside
// collapsed branches too. Nodes with equal labels cannot be told apart.
QTreeWidgetItem* CSelectPageDlg::FindItemByText(TextView label) const {
  if (label.empty()) return nullptr;
  for (QTreeWidgetItemIterator it(m_TreeCtrl); *it; ++it)
    if (text::EqualsNoCase(FromQString((*it)->text(0)), label)) return *it;
  return nullptr;
}

void CSelectPageDlg::OnOK() {
  const QList<QTreeWidgetItem*> selected = m_TreeCtrl->selectedItems();
  if (selected.isEmpty() || selected.front() == m_hWebSite) return;
  // Stored before the folder test, so a folder may remain here while the dialog stays open;
  // callers must also check that the dialog was accepted.
  m_pSelectedNode = SiteNodeOf(selected.front());
  if (!IsFolder(m_pSelectedNode)) accept();
}

void CSelectPageDlg::OnItemExpanded(QTreeWidgetItem* item) {
  // The "Web Site" item is expanded at every opening, so there is no need to remember it.
  if (item != m_hWebSite) WriteProfileString(kProfileSection, kLastExpandedEntry, FromQString(item->text(0)));
}

// Greys out OK on a folder, matching the refusal in OnOK. With no selection or on "Web Site" the
// button keeps its state, and OnOK returns without closing.
void CSelectPageDlg::OnSelectionChanged() {
  const QList<QTreeWidgetItem*> selected = m_TreeCtrl->selectedItems();
  if (selected.isEmpty() || selected.front() == m_hWebSite) return;
  m_OkButton->setEnabled(!IsFolder(SiteNodeOf(selected.front())));
}
