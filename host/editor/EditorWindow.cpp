#include "host/editor/EditorWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "core/PavixExtension.h"
#include "host/editor/DesignView.h"
#include "host/publish/SitePublisher.h"
#include "host/editor/TextEditDialog.h"
#include "platform/qt/QtText.h"
#include "site/SiteStructure.h"

namespace {

QString Label(const CSiteStructure& site, const CSiteNode& node) {
  const QString name = ToQString(site.GetAttribute(&node, u"name"));
  const QString url = ToQString(site.GetAttribute(&node, u"url"));
  return url.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, url);
}

QIcon IconFor(const QStyle* style, const CSiteNode& node) {
  if (text::EqualsNoCase(node.m_strName, u"folder")) return style->standardIcon(QStyle::SP_DirIcon);
  if (text::EqualsNoCase(node.m_strName, u"page")) return style->standardIcon(QStyle::SP_FileIcon);
  return style->standardIcon(QStyle::SP_ArrowRight);
}

}  // namespace

EditorWindow::EditorWindow(const ExtensionModule& module, std::string path, Project project)
    : m_Module(module), m_Path(std::move(path)), m_Session(module, std::move(project)),
      m_View(new DesignView(m_Session, this)) {
  setWindowTitle(QStringLiteral("%1[*] \u2014 Spokewise").arg(QFileInfo(QString::fromStdString(m_Path)).fileName()));
  auto* scroller = new QScrollArea(this);
  scroller->setWidget(m_View);
  scroller->setWidgetResizable(true);
  scroller->setBackgroundRole(QPalette::Dark);
  setCentralWidget(scroller);

  auto* dock = new QDockWidget(QStringLiteral("Site"), this);
  dock->setObjectName(QStringLiteral("site"));
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(BuildSitePanel());
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  BuildActions();

  connect(m_View, &DesignView::selectionChanged, this, &EditorWindow::OnSelectionChanged);
  connect(m_View, &DesignView::elementChanged, this, &EditorWindow::OnProjectChanged);
  connect(m_View, &DesignView::propertiesRequested, this, &EditorWindow::EditProperties);
  ShowSite();
  m_View->ShowPage(0);
  m_View->setFocus();
  OnProjectChanged();
  resize(1200, 800);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildActions() {
  const QStyle* look = style();
  auto action = [this](const char* name, const QString& text, const QKeySequence& keys, const QIcon& icon,
                       const std::function<void()>& command) {
    auto* created = new QAction(icon, text, this);
    created->setObjectName(QString::fromLatin1(name));
    created->setShortcut(keys);
    connect(created, &QAction::triggered, this, command);
    return created;
  };
  QAction* save = action("save", QStringLiteral("&Save"), QKeySequence::Save,
                         look->standardIcon(QStyle::SP_DialogSaveButton), [this] { Save(); });
  QAction* publish = action("publish", QStringLiteral("&Publish..."), QKeySequence(QStringLiteral("Ctrl+Shift+P")),
                            look->standardIcon(QStyle::SP_DriveNetIcon), [this] { Publish(); });
  QAction* close = action("close", QStringLiteral("&Close"), QKeySequence::Close, QIcon(), [this] { this->close(); });
  QAction* add = action("add", QStringLiteral("&Add Radial Menu"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                        look->standardIcon(QStyle::SP_FileDialogNewFolder), [this] { AddElement(); });
  m_PropertiesAction = action("properties", QStringLiteral("P&roperties..."), QKeySequence(QStringLiteral("Alt+Return")),
                              look->standardIcon(QStyle::SP_FileDialogDetailedView), [this] { EditProperties(); });
  m_DeleteAction = action("delete", QStringLiteral("&Delete"), QKeySequence::Delete,
                          look->standardIcon(QStyle::SP_TrashIcon), [this] { DeleteElement(); });
  QAction* site = action("site", QStringLiteral("Edit Site &Structure..."), QKeySequence(), QIcon(),
                         [this] { EditSiteStructure(); });
  QAction* folders = action("folders", QStringLiteral("Edit Publish &Folders..."), QKeySequence(), QIcon(),
                            [this] { EditPublishFolders(); });

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addActions({save, publish});
  file->addSeparator();
  file->addAction(close);
  menuBar()->addMenu(QStringLiteral("&Edit"))->addActions({add, m_PropertiesAction, m_DeleteAction});
  menuBar()->addMenu(QStringLiteral("S&ite"))->addActions({site, folders});

  QToolBar* tools = addToolBar(QStringLiteral("Project"));
  tools->setObjectName(QStringLiteral("tools"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->setMovable(false);
  tools->addActions({save, publish});
  tools->addSeparator();
  tools->addActions({add, m_PropertiesAction, m_DeleteAction});
  tools->addSeparator();
  tools->addWidget(new QLabel(QStringLiteral(" Page: "), tools));
  m_PageList = new QComboBox(tools);
  m_PageList->setObjectName(QStringLiteral("pages"));
  for (size_t page = 0; page < m_Session.PageCount(); ++page)
    m_PageList->addItem(ToQString(m_Session.Page(page).name));
  tools->addWidget(m_PageList);
  connect(m_PageList, &QComboBox::currentIndexChanged, this, [this](int page) {
    if (page >= 0) m_View->ShowPage(static_cast<size_t>(page));
  });
}

QWidget* EditorWindow::BuildSitePanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  m_SiteTree = new QTreeWidget(panel);
  m_SiteTree->setObjectName(QStringLiteral("site pages"));
  m_SiteTree->setHeaderHidden(true);
  m_FolderList = new QListWidget(panel);
  m_FolderList->setObjectName(QStringLiteral("publish folders"));
  auto* editSite = new QPushButton(QStringLiteral("Edit Site Structure..."), panel);
  auto* editFolders = new QPushButton(QStringLiteral("Edit Publish Folders..."), panel);
  connect(editSite, &QPushButton::clicked, this, &EditorWindow::EditSiteStructure);
  connect(editFolders, &QPushButton::clicked, this, &EditorWindow::EditPublishFolders);
  layout->addWidget(new QLabel(QStringLiteral("Pages of the site:"), panel));
  layout->addWidget(m_SiteTree, 2);
  layout->addWidget(editSite);
  layout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  layout->addWidget(new QLabel(QStringLiteral("Publish folders (extension|folder):"), panel));
  layout->addWidget(m_FolderList, 1);
  layout->addWidget(editFolders);
  return panel;
}

void EditorWindow::ShowSite() {
  CSiteStructure site;
  site.Parse(m_Session.SiteStructure());
  m_SiteTree->clear();
  // The item last made at each depth; a node's parent is the one made at the depth above.
  std::vector<QTreeWidgetItem*> atDepth;
  VisitSitePreorder(site.m_Root, [&](const CSiteNode& node, int depth) {
    if (depth == 0) return;
    atDepth.resize(static_cast<size_t>(depth));
    QTreeWidgetItem* item = depth == 1 ? new QTreeWidgetItem(m_SiteTree) : new QTreeWidgetItem(atDepth[depth - 2]);
    item->setText(0, Label(site, node));
    item->setIcon(0, IconFor(style(), node));
    atDepth[static_cast<size_t>(depth) - 1] = item;
  });
  m_SiteTree->expandAll();
  m_FolderList->clear();
  for (const Text& entry : m_Session.PublishFolders()) m_FolderList->addItem(ToQString(entry));
}

bool EditorWindow::Save() {
  try {
    SaveProject(m_Path, m_Session.Current());
  } catch (const ProjectError& error) {
    QMessageBox::warning(this, QStringLiteral("Save"), QString::fromStdString(error.what()));
    return false;
  }
  m_Session.MarkSaved();
  OnProjectChanged();
  statusBar()->showMessage(QStringLiteral("Saved %1").arg(QString::fromStdString(m_Path)), 5000);
  return true;
}

void EditorWindow::Publish() {
  const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Publish To"),
                                                           QFileInfo(QString::fromStdString(m_Path)).absolutePath());
  if (folder.isEmpty()) return;
  const SitePublisher publisher(m_Module, ProgramFolder());
  PublishOptions options{m_Path, false};
  PublishReport report;
  try {
    const TextList outside = publisher.FilesOutsideTheProject(m_Session.Current(), m_Path);
    if (!outside.empty()) {
      const auto consent = AskToCopyOutsideFiles(outside);
      if (consent == QMessageBox::Cancel) return;
      options.allowOutsideFiles = consent == QMessageBox::Yes;
    }
    report = publisher.Publish(m_Session.Current(), folder.toStdString(), options);
  } catch (const PublishError& error) {
    QMessageBox::warning(this, QStringLiteral("Publish"),
                         QStringLiteral("The site cannot be published: %1").arg(QString::fromStdString(error.what())));
    return;
  }
  if (report.pages.empty()) return;
  const QString first = QString::fromStdString(report.pages.front().string());
  QMessageBox done(QMessageBox::Question, QStringLiteral("Publish"),
                   QStringLiteral("The site was published to %1.\n\nOpen %2 in the browser?")
                       .arg(folder, QFileInfo(first).fileName()),
                   QMessageBox::Yes | QMessageBox::No, this);
  done.setDetailedText(ReportText(report));
  if (done.exec() == QMessageBox::Yes) QDesktopServices::openUrl(QUrl::fromLocalFile(first));
}

QMessageBox::StandardButton EditorWindow::AskToCopyOutsideFiles(const TextList& files) {
  QStringList names;
  for (const Text& file : files) names << ToQString(file);
  QMessageBox ask(QMessageBox::Warning, QStringLiteral("Publish"),
                  QStringLiteral("Links of this project lead to %1 file(s) outside the project's folder. "
                                 "Copy them into the published site, where anyone who gets the site can read them?")
                      .arg(files.size()),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
  ask.setObjectName(QStringLiteral("outside files"));
  ask.setInformativeText(names.join(u'\n'));
  ask.button(QMessageBox::Yes)->setText(QStringLiteral("&Copy Them"));
  ask.button(QMessageBox::No)->setText(QStringLiteral("&Skip Them"));
  ask.setDefaultButton(QMessageBox::No);
  return static_cast<QMessageBox::StandardButton>(ask.exec());
}

QString EditorWindow::ReportText(const PublishReport& report) {
  QStringList lines;
  for (const auto& page : report.pages) lines << QStringLiteral("page %1").arg(QString::fromStdString(page.string()));
  for (const auto& copied : report.copied)
    lines << QStringLiteral("copied %1 -> %2").arg(ToQString(copied.source), QString::fromStdString(copied.destination.string()));
  for (const auto& skipped : report.skipped)
    lines << QStringLiteral("skipped %1: %2").arg(ToQString(skipped.source), QString::fromStdString(skipped.reason));
  return lines.join(u'\n');
}

void EditorWindow::EditProperties() {
  PlacedElement* selected = m_View->Selected();
  if (!selected) return;
  selected->element->Properties(this);
  m_View->update();
  OnProjectChanged();
}

void EditorWindow::AddElement() {
  m_Session.AddElement(m_View->Page());
  m_View->UpdateExtent();
  m_View->Select(static_cast<int>(m_Session.Elements(m_View->Page()).size()) - 1);
  OnProjectChanged();
}

void EditorWindow::DeleteElement() {
  const int index = m_View->SelectedIndex();
  if (index < 0) return;
  m_View->Select(-1);
  m_Session.RemoveElement(m_View->Page(), static_cast<size_t>(index));
  m_View->update();
  OnProjectChanged();
}

void EditorWindow::EditSiteStructure() {
  TextEditDialog editor(QStringLiteral("Site Structure"),
                        QStringLiteral("The folders, pages and bookmarks of the site, as the radial menus see them. "
                                       "Page links are written \"./file.html\"; the page whose current_page is "
                                       "\"true\" is the one being edited."),
                        ToQString(m_Session.SiteStructure()), this);
  if (editor.exec() != QDialog::Accepted) return;
  m_Session.SetSiteStructure(FromQString(editor.Text()));
  ShowSite();
  OnProjectChanged();
}

void EditorWindow::EditPublishFolders() {
  QStringList lines;
  for (const Text& entry : m_Session.PublishFolders()) lines << ToQString(entry);
  TextEditDialog editor(QStringLiteral("Publish Folders"),
                        QStringLiteral("One entry a line: a file extension, a vertical bar and the folder that linked "
                                       "files of that kind are published into, for example pdf|docs."),
                        lines.join(u'\n'), this);
  if (editor.exec() != QDialog::Accepted) return;
  TextList folders;
  for (const QString& line : editor.Text().split(u'\n'))
    if (!line.trimmed().isEmpty()) folders.push_back(FromQString(line.trimmed()));
  m_Session.SetPublishFolders(folders);
  ShowSite();
  OnProjectChanged();
}

void EditorWindow::OnSelectionChanged() {
  const PlacedElement* selected = m_View->Selected();
  m_PropertiesAction->setEnabled(selected);
  m_DeleteAction->setEnabled(selected);
  OnProjectChanged();
}

void EditorWindow::OnProjectChanged() {
  setWindowModified(m_Session.IsModified());
  const PlacedElement* selected = m_View->Selected();
  if (!selected) {
    statusBar()->showMessage(QStringLiteral("Click a radial menu to select it, double-click it to edit it"));
    return;
  }
  const RECT& at = selected->rect;
  statusBar()->showMessage(QStringLiteral("Radial menu %1 at %2, %3, %4 \u00d7 %5 pixels")
                               .arg(selected->id)
                               .arg(at.left)
                               .arg(at.top)
                               .arg(at.Width())
                               .arg(at.Height()));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (!m_Session.IsModified()) return event->accept();
  const auto answer = QMessageBox::question(this, QStringLiteral("Spokewise"),
                                            QStringLiteral("The project has unsaved changes. Save them before closing?"),
                                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save())) return event->accept();
  event->ignore();
}
