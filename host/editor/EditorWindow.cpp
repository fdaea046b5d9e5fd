/*
 * Joins the editing session, its undo history, the design view, the project files and the site
 * panel in one Qt main window. A command starts from a menu, toolbar, key or the view, asks for
 * what it needs in a dialog, and changes the project through history_.Apply; the property sheet
 * changes its element first and is recorded afterwards. When the undo stack's index moves,
 * ShowProject brings the view, the lists, the title and the status bar up to date with session_,
 * which holds the project they show. The selection lives in the view, and the handlers here read
 * it back from there to enable commands and describe the selected object.
 */
#include "host/editor/EditorWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include "core/PavixExtension.h"
#include "host/editor/DesignView.h"
#include "host/editor/FileChooser.h"
#include "host/editor/ImageDialog.h"
#include "host/editor/LayoutSwitcher.h"
#include "host/editor/MarkdownDialog.h"
#include "host/editor/OpenMenuDrawing.h"
#include "host/editor/ProjectFiles.h"
#include "host/editor/PublishDialog.h"
#include "host/editor/SheetTitle.h"
#include "host/editor/SitePanel.h"
#include "host/editor/SiteSettingsDialog.h"
#include "host/editor/TextEditDialog.h"
#include "host/project/DefaultProject.h"
#include "host/publish/LinkedFileStage.h"
#include "host/publish/OpenMenuFit.h"
#include "host/publish/PublishRecord.h"
#include "host/publish/PublishWarnings.h"
#include "host/publish/SafeOutput.h"
#include "host/publish/SitePublisher.h"
#include "platform/qt/QtText.h"

namespace {

// The folder of the project file `path`, which a relative picture is read against as publishing
// reads it; empty while the project has no file.
std::filesystem::path FolderOf(const QString& path) { return RealProjectFolder(QFile::encodeName(path).toStdString()); }

}  // namespace

// history_, files_ and view_ are built on session_, so it has to be constructed before them. In
// the body the widgets and actions come first, then the connections, and files_->Start last: its
// signals lead to ShowProject, which uses sitePanel_, pageList_, folderList_ and the actions
// without checking that they exist.
EditorWindow::EditorWindow(const ExtensionModule& module, const QString& path)
    : module_(module),
      session_(module, MakeDefaultProject(module)),
      history_(session_),
      files_(new ProjectFiles(module, session_, history_, this)),
      view_(new DesignView(session_, history_, this)),
      preview_(module) {
  auto* scroller = new QScrollArea(this);
  scroller->setWidget(view_);
  scroller->setWidgetResizable(true);
  scroller->setBackgroundRole(QPalette::Dark);
  setCentralWidget(scroller);

  auto* dock = new QDockWidget(QStringLiteral("Site"), this);
  dock->setObjectName(QStringLiteral("site"));
  // Leaving out DockWidgetClosable keeps the panel in the window: it can be moved and floated but
  // has no close button.
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(BuildSitePanel());
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  BuildActions();

  connect(view_, &DesignView::selectionChanged, this, &EditorWindow::OnSelectionChanged);
  connect(view_, &DesignView::elementChanged, this, &EditorWindow::OnProjectChanged);
  connect(view_, &DesignView::propertiesRequested, this, &EditorWindow::EditProperties);
  connect(view_, &DesignView::textRequested, this, &EditorWindow::EditText);
  connect(view_, &DesignView::imageRequested, this, &EditorWindow::EditImage);
  // Another project is shown from its first page. A move in the history, connected below, passes
  // false instead and stays on the page in view.
  connect(files_, &ProjectFiles::projectChanged, this, [this] { ShowProject(true); });
  connect(files_, &ProjectFiles::saved, this, [this] {
    // This comes before the message because OnProjectChanged writes to the status bar too and
    // would replace it at once.
    OnProjectChanged();
    statusBar()->showMessage(QStringLiteral("Saved %1").arg(files_->Path()), 5000);
  });
  // Undo and redo move the index as well as new steps do, so a command whose change becomes a step
  // needs no refresh of its own for the lists and the title.
  connect(&history_.Stack(), &QUndoStack::indexChanged, this, [this] { ShowProject(false); });
  history_.ShowStepsWith([this](const StepPlace& place) { ShowStepPlace(place); });
  files_->Start(path);
  // Del works only while the view has the focus, so the view gets it from the start.
  view_->setFocus();
  resize(1200, 800);
}

EditorWindow::~EditorWindow() {
  // The history goes after the window's own members and says so as it goes: nothing is shown then.
  disconnect(&history_.Stack(), nullptr, this, nullptr);
}

// The command is copied into the connection, so it may be a temporary. Running out of memory is
// caught here, at the edge of Qt's event handling, and the half-made change is taken back by
// ReportOutOfMemory. No other exception is handled: EditSiteSettings and Publish catch their own
// errors.
QAction* EditorWindow::NewAction(const char* name, const QString& text, const QKeySequence& keys, const QIcon& icon,
                                 const std::function<void()>& command) {
  auto* created = new QAction(icon, text, this);
  created->setObjectName(QString::fromLatin1(name));
  created->setShortcut(keys);
  connect(created, &QAction::triggered, this, [this, command] {
    try {
      command();
    } catch (const std::bad_alloc&) {
      ReportOutOfMemory();
    }
  });
  return created;
}

// One QAction serves both the menu and the toolbar, so enabling or disabling it once changes both
// places. The three kinds of action that depend on the selection, properties, delete and paint
// order, are kept as members for OnSelectionChanged.
void EditorWindow::BuildActions() {
  const QStyle* look = style();
  // The parameters are generic so that a standard key such as QKeySequence::New, or a lambda, is
  // converted only when it reaches NewAction's own parameter types.
  const auto action = [this](auto&&... arguments) { return NewAction(arguments...); };
  QAction* newProject = action("new", QStringLiteral("&New"), QKeySequence::New,
                               look->standardIcon(QStyle::SP_FileIcon), [this] { files_->New(); });
  QAction* newFromDemo = action("new from demo", QStringLiteral("New from &Demo..."), QKeySequence(), QIcon(),
                                [this] { files_->NewFromDemo(); });
  QAction* open = action("open", QStringLiteral("&Open..."), QKeySequence::Open,
                         look->standardIcon(QStyle::SP_DialogOpenButton), [this] { files_->OpenChosen(); });
  QAction* save = action("save", QStringLiteral("&Save"), QKeySequence::Save,
                         look->standardIcon(QStyle::SP_DialogSaveButton), [this] { files_->Save(); });
  // Where the desktop has no key for Save As, the one most desktops use.
  const QKeySequence saveAsKeys =
      QKeySequence::keyBindings(QKeySequence::SaveAs).value(0, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  QAction* saveAs = action("save as", QStringLiteral("Save &As..."), saveAsKeys, QIcon(), [this] { files_->SaveAs(); });
  QAction* preview = action("preview", QStringLiteral("Preview in &Browser"), QKeySequence(Qt::Key_F12),
                            look->standardIcon(QStyle::SP_MediaPlay), [this] { PreviewInBrowser(); });
  QAction* publish = action("publish", QStringLiteral("&Publish..."), QKeySequence(QStringLiteral("Ctrl+Shift+P")),
                            look->standardIcon(QStyle::SP_DriveNetIcon), [this] { Publish(); });
  // The local action hides QWidget::close, so the call inside the lambda has to go through this.
  QAction* close = action("close", QStringLiteral("&Close"), QKeySequence::Close, QIcon(), [this] { this->close(); });
  QAction* add = action("add", QStringLiteral("&Add Radial Menu"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                        look->standardIcon(QStyle::SP_FileDialogNewFolder), [this] { AddElement(); });
  QAction* addText = action("add text", QStringLiteral("Add &Text Block..."),
                            QKeySequence(QStringLiteral("Ctrl+Shift+T")), QIcon(), [this] { AddText(); });
  QAction* addImage = action("add image", QStringLiteral("Add &Picture..."),
                             QKeySequence(QStringLiteral("Ctrl+Shift+I")), QIcon(), [this] { AddImage(); });
  propertiesAction_ = action("properties", QStringLiteral("P&roperties..."), QKeySequence(QStringLiteral("Alt+Return")),
                             look->standardIcon(QStyle::SP_FileDialogDetailedView), [this] { EditProperties(); });
  deleteAction_ = action("delete", QStringLiteral("&Delete"), QKeySequence::Delete,
                         look->standardIcon(QStyle::SP_TrashIcon), [this] { DeleteElement(); });
  // Del removes the selected menu only while the design view has the focus, not while a list
  // or field of the window has it.
  deleteAction_->setShortcutContext(Qt::WidgetShortcut);
  // A shortcut with the WidgetShortcut context answers only in a widget that holds the action, so
  // the view must be given it besides the menu and the toolbar.
  view_->addAction(deleteAction_);
  // The undo stack makes these two actions itself: it turns them on and off and adds the name of
  // the step to their text, so neither goes through NewAction nor needs updating here.
  QAction* undo = history_.Stack().createUndoAction(this, QStringLiteral("&Undo"));
  undo->setObjectName(QStringLiteral("undo"));
  undo->setShortcut(QKeySequence::Undo);
  undo->setIcon(look->standardIcon(QStyle::SP_ArrowBack));
  QAction* redo = history_.Stack().createRedoAction(this, QStringLiteral("&Redo"));
  redo->setObjectName(QStringLiteral("redo"));
  redo->setShortcut(QKeySequence::Redo);
  redo->setIcon(look->standardIcon(QStyle::SP_ArrowForward));
  QAction* addPage =
      action("add page", QStringLiteral("Add &Page..."), QKeySequence(), QIcon(), [this] { sitePanel_->AddPage(); });
  QAction* addFolder = action("add folder", QStringLiteral("Add F&older..."), QKeySequence(), QIcon(),
                              [this] { sitePanel_->AddFolder(); });
  QAction* addBookmark = action("add bookmark", QStringLiteral("Add &Bookmark..."), QKeySequence(), QIcon(),
                                [this] { sitePanel_->AddBookmark(); });
  QAction* site = action("site", QStringLiteral("&Export Site Structure Text..."), QKeySequence(), QIcon(),
                         [this] { ExportSiteStructure(); });
  QAction* siteSettings = action("site settings", QStringLiteral("Site &Settings..."), QKeySequence(), QIcon(),
                                 [this] { EditSiteSettings(); });
  QAction* folders = action("folders", QStringLiteral("Edit Publish &Folders..."), QKeySequence(), QIcon(),
                            [this] { EditPublishFolders(); });

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addActions({newProject, newFromDemo, open});
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  recentMenu_->setObjectName(QStringLiteral("recent"));
  // The list is made anew each time the menu is about to open, so it need not follow the recent
  // files in between.
  connect(recentMenu_, &QMenu::aboutToShow, this, &EditorWindow::FillRecentMenu);
  file->addActions({save, saveAs});
  file->addSeparator();
  file->addActions({preview, publish});
  file->addSeparator();
  file->addAction(close);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addActions({undo, redo});
  edit->addSeparator();
  edit->addActions({add, addText, addImage, propertiesAction_, deleteAction_});
  BuildOrderActions(edit);
  QMenu* siteMenu = menuBar()->addMenu(QStringLiteral("S&ite"));
  siteMenu->addActions({addPage, addFolder, addBookmark});
  siteMenu->addSeparator();
  siteMenu->addActions({siteSettings, folders, site});
  QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
  // The menus drawn open, as the page shows them in the layout: all of them, or one by one.
  QAction* openMenus = viewMenu->addAction(QStringLiteral("Show &Open Menus"), this,
                                           [this](bool all) { view_->ShowOpenMenus(module_, all); });
  openMenus->setObjectName(QStringLiteral("show open menus"));
  openMenus->setCheckable(true);
  // The view is first given the check mark's present state again, and only then is the one menu
  // toggled. It is named by the element's id rather than by its index on the page.
  QAction* openMenu = viewMenu->addAction(QStringLiteral("Show Open Menu of the &Selected"), this, [this, openMenus] {
    const PlacedElement* selected = view_->Selected();
    if (!selected) return;
    view_->ShowOpenMenus(module_, openMenus->isChecked());
    view_->ToggleOpenMenu(selected->id);
  });
  openMenu->setObjectName(QStringLiteral("show open menu"));
  openMenu->setEnabled(false);
  // Selected gives an element only; for a text block or a picture it is null, so the command stays
  // off for them although something is selected.
  connect(view_, &DesignView::selectionChanged, openMenu,
          [this, openMenu] { openMenu->setEnabled(view_->Selected()); });

  QToolBar* tools = addToolBar(QStringLiteral("Project"));
  tools->setObjectName(QStringLiteral("tools"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->setMovable(false);
  tools->addActions({save, preview, publish});
  tools->addSeparator();
  tools->addActions({undo, redo});
  tools->addSeparator();
  tools->addActions({add, propertiesAction_, deleteAction_});
  // The page and layout shown, on a row of their own below the commands.
  addToolBarBreak();
  tools = addToolBar(QStringLiteral("Page"));
  tools->setObjectName(QStringLiteral("page tools"));
  tools->setMovable(false);
  tools->addWidget(new QLabel(QStringLiteral(" Page: "), tools));
  pageList_ = new QComboBox(tools);
  pageList_->setObjectName(QStringLiteral("pages"));
  tools->addWidget(pageList_);
  // A combo box that is emptied reports index -1, which must not be turned into a size_t. ShowSite
  // and ShowPage block this signal while they set the list, so what arrives here is a choice made
  // in the list itself.
  connect(pageList_, &QComboBox::currentIndexChanged, this, [this](int page) {
    if (page >= 0) ShowPage(static_cast<size_t>(page));
  });
  tools->addSeparator();
  tools->addWidget(new QLabel(QStringLiteral(" Layout: "), tools));
  layouts_ = new LayoutSwitcher(session_, tools);
  tools->addWidget(layouts_);
  // Switching the layout is no change of the project and makes no step, so nothing else would
  // refresh the window. The view needs the layout's new extent and a repaint, and the status bar
  // the selected object's rectangle, which can differ between layouts.
  connect(layouts_, &LayoutSwitcher::layoutSwitched, this, [this] {
    view_->UpdateExtent();
    view_->update();
    OnProjectChanged();
  });
}

QWidget* EditorWindow::BuildSitePanel() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  sitePanel_ = new SitePanel(session_, history_, panel);
  connect(sitePanel_, &SitePanel::pageChosen, this, &EditorWindow::ShowPage);
  // Only the lists, the window's modified mark and the status bar are brought up to date here; the
  // view is left to the history's signal.
  connect(sitePanel_, &SitePanel::siteChanged, this, [this] {
    ShowSite();
    OnProjectChanged();
  });
  folderList_ = new QListWidget(panel);
  folderList_->setObjectName(QStringLiteral("publish folders"));
  auto* editFolders = new QPushButton(QStringLiteral("Edit Publish Folders..."), panel);
  connect(editFolders, &QPushButton::clicked, this, &EditorWindow::EditPublishFolders);
  layout->addWidget(new QLabel(QStringLiteral("Pages of the site:"), panel));
  // The stretch factors 2 and 1 share the spare height: of 300 spare pixels the pages get about
  // 200 and the publish folders about 100.
  layout->addWidget(sitePanel_, 2);
  layout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
  layout->addWidget(new QLabel(QStringLiteral("Publish folders (extension|folder):"), panel));
  layout->addWidget(folderList_, 1);
  layout->addWidget(editFolders);
  return panel;
}

// Clearing the menu deletes the actions it made last time. Each new entry keeps its own copy of
// the path, since the list read here is gone when the entry is clicked. With no paths, a disabled
// line stands in for an empty menu.
void EditorWindow::FillRecentMenu() {
  recentMenu_->clear();
  const QStringList paths = files_->Recent().Paths();
  for (const QString& path : paths)
    recentMenu_->addAction(RecentFiles::MenuText(path), this, [this, path] { files_->Open(path); })->setToolTip(path);
  if (paths.isEmpty()) recentMenu_->addAction(QStringLiteral("No Recent Projects"))->setEnabled(false);
}

// The folder is set before the view draws, because relative pictures are read against it, and the
// view is updated before ShowSite, which takes the page to mark from view_->Page().
void EditorWindow::ShowProject(bool anew) {
  view_->SetProjectFolder(FolderOf(files_->Path()));
  // Qt shows its modified mark in place of [*] while the window is set as modified, which
  // OnProjectChanged does.
  setWindowTitle(QStringLiteral("%1[*] \u2014 Spokewise").arg(files_->DisplayName()));
  if (anew)
    view_->ShowPage(0);
  else
    view_->Refresh();
  ShowSite();
  OnProjectChanged();
}

void EditorWindow::ShowSite() {
  // The page in view may have gone, so the index is held to the last page: showing page 2 of three
  // and undoing the step that added it gives min(2, 1) = 1. The subtraction relies on there being
  // at least one page, which DeletePage keeps by refusing to delete the last.
  const size_t page = std::min(view_->Page(), session_.PageCount() - 1);
  sitePanel_->ShowSite(page);
  {
    // Filling an empty combo box makes its first entry current and says so; unblocked, that would
    // call ShowPage(0) and take the user off the page in view.
    const QSignalBlocker quiet(pageList_);
    // The titles are listed again only when the site's version has moved, so steps that merely
    // move or edit objects leave the list alone. The current entry is set either way.
    if (listedSite_ != session_.SiteVersion()) {
      listedSite_ = session_.SiteVersion();
      pageList_->clear();
      for (size_t index = 0; index < session_.PageCount(); ++index)
        pageList_->addItem(ToQString(session_.Page(index).title));
    }
    pageList_->setCurrentIndex(static_cast<int>(page));
  }
  // Filled on each call, not under the check above: SiteVersion speaks for folders, pages and
  // bookmarks, not for the publish folders.
  folderList_->clear();
  for (const Text& entry : session_.PublishFolders()) folderList_->addItem(ToQString(entry));
}

// Brings the user to where a step of the history took place: first the layout, then the page, then
// the element. The element is an index on that page, so selecting it before the page is shown
// would pick from the wrong one.
void EditorWindow::ShowStepPlace(const StepPlace& place) {
  // The tabs switch the session's layout and say so, as a click on them does.
  layouts_->setCurrentIndex(static_cast<int>(place.layout));
  // A step without a page leaves the page in view, and a page already shown is not shown again.
  if (place.page && *place.page != view_->Page()) ShowPage(*place.page);
  // -1 selects nothing, so a step that names no element also clears an earlier selection.
  view_->Select(place.element ? static_cast<int>(*place.element) : -1);
}

// The choices made in the page list, the site panel and the history meet here, so the panel and
// the list are both set whichever one was used. An index past the last page is ignored.
void EditorWindow::ShowPage(size_t page) {
  if (page >= session_.PageCount()) return;
  view_->ShowPage(page);
  sitePanel_->ShowSite(page);
  // Without this the list would report the new index and call this method a second time.
  const QSignalBlocker quiet(pageList_);
  pageList_->setCurrentIndex(static_cast<int>(page));
}

// The questions come in a fixed order: warnings about the project, the folder, files already in
// it, then linked files from outside the project. Refusing any of them ends the publish before
// SitePublisher::Publish is called, and the folder is remembered only when that call has
// succeeded.
void EditorWindow::Publish() {
  PublishOptions options{QFile::encodeName(files_->Path()).toStdString(), false};
  QStringList warnings;
  // Both kinds of warning are gathered before anything is asked, so one dialog covers them. The
  // open menus are measured with CaptionWidthOnScreen.
  for (const auto& found : {PublishWarnings(module_, session_.Current(), options.projectFile),
                            OpenMenuWarnings(module_, session_.Current(), CaptionWidthOnScreen)})
    for (const std::string& warning : found) warnings << QString::fromStdString(warning);
  if (!AcceptPublishWarnings(warnings, this)) return;
  // Where no earlier publish folder is known for this project file, the choice starts in the
  // folder the file is in.
  const QString last = LastPublishFolder(files_->Path());
  const QString folder = ChooseFile(this, {FileChooser::Kind::Folder,
                                           QStringLiteral("Publish To"),
                                           last.isEmpty() ? QFileInfo(files_->Path()).absolutePath() : last,
                                           {}});
  if (folder.isEmpty()) return;
  try {
    // Before the folder is looked at: what a killed publish set aside there is the site's own.
    // Said in the status bar at once and again in the dialog that ends the publish, which stays.
    const std::string putBack = SafeOutput::PutBackInterrupted(QFile::encodeName(folder).toStdString());
    if (!putBack.empty()) {
      statusBar()->showMessage(QString::fromStdString(putBack));
      // Placed ahead of the warnings already accepted, so it comes first in the list given to the
      // closing dialog.
      warnings.prepend(QString::fromStdString(putBack));
    }
  } catch (const PublishError& error) {
    QMessageBox::warning(this, QStringLiteral("Publish"),
                         QStringLiteral("The site cannot be published: %1").arg(QString::fromStdString(error.what())));
    return;
  }
  const SitePublisher publisher(module_, ModuleFolder());
  // One more file is asked for than is shown, so a folder with more than kOtherFilesShown of them
  // can be told from one with exactly that many.
  if (!AcceptOtherFiles(
          folder,
          publish_record::OthersIn(QFile::encodeName(folder).toStdString(), options.projectFile, kOtherFilesShown + 1),
          this))
    return;
  PublishReport report;
  try {
    // One reading of every element serves the question and the publish.
    const SitePreparation prepared = publisher.Prepare(session_.Current(), options.projectFile);
    const TextList outside = publisher.FilesOutsideTheProject(prepared, options.projectFile);
    if (!outside.empty()) {
      const auto consent = AskToCopyOutsideFiles(outside, this);
      if (consent == QMessageBox::Cancel) return;
      // Only Yes lets outside files be copied. The remaining answer still publishes, with the
      // option false, while Cancel has already returned above.
      options.allowOutsideFiles = consent == QMessageBox::Yes;
    }
    report = publisher.Publish(session_.Current(), prepared, folder.toStdString(), options);
  } catch (const PublishError& error) {
    QMessageBox::warning(this, QStringLiteral("Publish"),
                         QStringLiteral("The site cannot be published: %1").arg(QString::fromStdString(error.what())));
    return;
  }
  KeepPublishFolder(files_->Path(), folder);
  PublishDialog(folder, report, warnings, this).exec();
}

void EditorWindow::BuildOrderActions(QMenu* edit) {
  edit->addSeparator();
  // Shift with a bracket types a brace on many keyboards, so the brace is a key for it too.
  const struct {
    const char* name;
    const char* text;
    const char* keys;
    const char* braceKeys;
    OrderMove move;
  } commands[] = {
      {"bring to front", "Bring to &Front", "Ctrl+Shift+]", "Ctrl+}", OrderMove::ToFront},
      {"bring forward", "Bring For&ward", "Ctrl+]", nullptr, OrderMove::Forward},
      {"send backward", "Send Bac&kward", "Ctrl+[", nullptr, OrderMove::Backward},
      {"send to back", "Send to &Back", "Ctrl+Shift+[", "Ctrl+{", OrderMove::ToBack},
  };
  for (const auto& command : commands) {
    // The menu text without its mnemonic mark names the step in the history: "Bring For&ward"
    // becomes "Bring Forward".
    const QString step = QString::fromLatin1(command.text).remove(u'&');
    const OrderMove move = command.move;
    // No key is passed because setShortcuts below gives the whole list, which for two of the
    // commands holds a second key.
    QAction* created = NewAction(command.name, QString::fromLatin1(command.text), QKeySequence(), QIcon(),
                                 [this, move, step] { Reorder(move, step); });
    QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(command.keys))};
    if (command.braceKeys) keys.append(QKeySequence(QString::fromLatin1(command.braceKeys)));
    created->setShortcuts(keys);
    // OnSelectionChanged reads this number back as an OrderMove to find out whether the command
    // would change anything for the selected object.
    created->setData(static_cast<int>(move));
    // Nothing is selected yet; OnSelectionChanged turns it on.
    created->setEnabled(false);
    edit->addAction(created);
    orderActions_.append(created);
  }
}

void EditorWindow::Reorder(OrderMove move, const QString& name) {
  const std::optional<PageObject> selected = view_->SelectedObject();
  if (!selected) return;
  history_.Apply(name, [&] { session_.Reorder(view_->Page(), *selected, move); });
  view_->update();
}

void EditorWindow::PreviewInBrowser() {
  // What is shown is the project as the session holds it, unsaved changes included, opened at the
  // page in view; the path only says where the project file is.
  preview_.Show(session_.Current(), QFile::encodeName(files_->Path()).toStdString(), view_->Page(), this);
}

// The order matters: the site structure goes to the element before its sheet opens, because the
// sheet's dialogs read it, and the element's record is taken only after the sheet has closed.
void EditorWindow::EditProperties() {
  PlacedElement* selected = view_->Selected();
  if (!selected) return;
  const size_t page = view_->Page(), index = static_cast<size_t>(view_->SelectedIndex());
  session_.GiveSiteStructure(page, index);
  {
    // Held in a block of its own, so the title object lives exactly as long as the sheet is open.
    const SheetTitle title(this, SheetTitleFor(selected->id, session_.CurrentLayout()));
    selected->element->Properties(this);
  }
  // OK is one step; Cancel leaves the element as it was, and so records nothing.
  session_.ElementEdited(page, index);
  // Record and not Apply, since the sheet has already made the change and the session has gathered
  // it in ElementEdited.
  history_.Record(QStringLiteral("Edit Radial Menu"));
  view_->update();
  OnProjectChanged();
}

void EditorWindow::AddElement() {
  history_.Apply(QStringLiteral("Add Radial Menu"), [this] { session_.AddElement(view_->Page()); });
  // A new element is the last on its page: when three become four, index 3 is selected. This has
  // to follow the change, as the index does not exist before it.
  view_->Select(static_cast<int>(session_.Elements(view_->Page()).size()) - 1);
  OnProjectChanged();
}

void EditorWindow::AddText() {
  MarkdownDialog dialog(QStringLiteral("Add Text Block"), u"# A heading\n\nA paragraph.\n", this);
  if (dialog.exec() != QDialog::Accepted) return;
  const size_t page = view_->Page();
  // Page gives a const reference, so this is a copy. The session takes the page's whole list of
  // texts at once, and a text block is added, edited or deleted by handing it a changed copy.
  std::vector<ProjectText> texts = session_.Page(page).texts;
  // The new block is 400 by 200 pixels with its corner at 40, 40, in the page's top layer.
  texts.push_back({NewBoxPlaces(RECT{40, 40, 440, 240}, false), dialog.Markdown(), TopLayer(session_.Page(page))});
  history_.Apply(QStringLiteral("Add Text Block"), [&] { session_.SetTexts(page, std::move(texts)); });
  OnProjectChanged();
}

// The index must be that of a text block on the page in view; it is used unchecked. Only the
// Markdown is replaced, so the block keeps its places and its layer.
void EditorWindow::EditText(size_t index) {
  const size_t page = view_->Page();
  MarkdownDialog dialog(QStringLiteral("Edit Text Block"), session_.Page(page).texts[index].markdown, this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<ProjectText> texts = session_.Page(page).texts;
  texts[index].markdown = dialog.Markdown();
  history_.Apply(QStringLiteral("Edit Text Block"), [&] { session_.SetTexts(page, std::move(texts)); });
  OnProjectChanged();
}

void EditorWindow::AddImage() {
  const QString path = ChooseFile(this, {FileChooser::Kind::OpenFile, QStringLiteral("Add Picture"),
                                         QFileInfo(files_->Path()).absolutePath(), ImageFileFilter()});
  if (path.isEmpty()) return;
  // Its own size where Qt reads it, at most 400 pixels wide; else a frame to size by hand.
  QSize size = QImage(path).size();
  // An image Qt cannot read has an empty size, and the frame then starts at 320 by 240.
  if (size.isEmpty()) size = QSize(320, 240);
  // The height follows the width in whole pixels: 1200 by 900 becomes 400 by 300. A very flat
  // picture, such as 1000 by 1, would come to height 0, so at least 1 is kept.
  if (size.width() > 400) size = QSize(400, std::max(1, size.height() * 400 / size.width()));
  ImageDialog dialog(QStringLiteral("Add Picture"),
                     {NewBoxPlaces(RECT{40, 40, 40 + size.width(), 40 + size.height()}, true), FromQString(path)},
                     FolderOf(files_->Path()), this);
  if (dialog.exec() != QDialog::Accepted) return;
  const size_t page = view_->Page();
  std::vector<ProjectImage> images = session_.Page(page).images;
  images.push_back(dialog.Image());
  // The dialog was given only places and a path, so the layer is set here, from the page as it
  // stands before the picture joins it.
  images.back().layer = TopLayer(session_.Page(page));
  history_.Apply(QStringLiteral("Add Picture"), [&] { session_.SetImages(page, std::move(images)); });
  OnProjectChanged();
}

// The index must be that of a picture on the page in view. The dialog starts from the whole stored
// picture and what it returns replaces the whole entry, unlike EditText, which sets one field.
void EditorWindow::EditImage(size_t index) {
  const size_t page = view_->Page();
  ImageDialog dialog(QStringLiteral("Edit Picture"), session_.Page(page).images[index], FolderOf(files_->Path()), this);
  if (dialog.exec() != QDialog::Accepted) return;
  std::vector<ProjectImage> images = session_.Page(page).images;
  images[index] = dialog.Image();
  history_.Apply(QStringLiteral("Edit Picture"), [&] { session_.SetImages(page, std::move(images)); });
  OnProjectChanged();
}

// Deletes whichever kind of object is selected, asking for a picture first, then a text block,
// then a radial menu. With nothing selected all three indexes are negative and nothing happens.
void EditorWindow::DeleteElement() {
  if (const int image = view_->SelectedImage(); image >= 0) {
    std::vector<ProjectImage> images = session_.Page(view_->Page()).images;
    images.erase(images.begin() + image);
    // The selection goes before the list shrinks: the step refreshes the view, and with the last
    // of three pictures selected, index 2 would otherwise outlast its picture. The index needed
    // here was read beforehand.
    view_->Select(-1);
    history_.Apply(QStringLiteral("Delete Picture"), [&] { session_.SetImages(view_->Page(), std::move(images)); });
    return;
  }
  if (const int text = view_->SelectedText(); text >= 0) {
    std::vector<ProjectText> texts = session_.Page(view_->Page()).texts;
    texts.erase(texts.begin() + text);
    view_->Select(-1);
    history_.Apply(QStringLiteral("Delete Text Block"), [&] { session_.SetTexts(view_->Page(), std::move(texts)); });
    return;
  }
  const int index = view_->SelectedIndex();
  if (index < 0) return;
  view_->Select(-1);
  history_.Apply(QStringLiteral("Delete Radial Menu"),
                 [&] { session_.RemoveElement(view_->Page(), static_cast<size_t>(index)); });
}

void EditorWindow::ExportSiteStructure() {
  const QString file =
      ChooseFile(this, {FileChooser::Kind::SaveFile, QStringLiteral("Export Site Structure Text"),
                        QFileInfo(files_->Path()).absolutePath(), QStringLiteral("Site structure text (*.xml *.txt)")});
  if (file.isEmpty()) return;
  QFile out(file);
  // Made before the file is opened, because opening truncates it: if making the text fails, an
  // existing file keeps its content.
  const std::string bytes = text::ToUtf8(session_.SiteStructureOf(view_->Page()));
  // The write is tried only when the file opened, and fewer bytes written than given counts as a
  // failure too; either way the file object holds the reason.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
    QMessageBox::warning(this, QStringLiteral("Export Site Structure Text"),
                         QStringLiteral("%1: %2").arg(file, out.errorString()));
}

void EditorWindow::EditPublishFolders() {
  QStringList lines;
  for (const Text& entry : session_.PublishFolders()) lines << ToQString(entry);
  TextEditDialog editor(QStringLiteral("Publish Folders"),
                        QStringLiteral("One entry a line: a file extension, a vertical bar and the folder that linked "
                                       "files of that kind are published into, for example pdf|docs."),
                        lines.join(u'\n'), this);
  if (editor.exec() != QDialog::Accepted) return;
  // The list is built anew from the text, without blank lines or the spaces around an entry: "
  // pdf|docs " followed by an empty line gives the one entry "pdf|docs". An emptied text therefore
  // clears the publish folders.
  TextList folders;
  for (const QString& line : editor.Text().split(u'\n'))
    if (!line.trimmed().isEmpty()) folders.push_back(FromQString(line.trimmed()));
  history_.Apply(QStringLiteral("Edit Publish Folders"), [&] { session_.SetPublishFolders(folders); });
}

void EditorWindow::EditSiteSettings() {
  SiteSettingsDialog dialog(SiteSettingsOf(session_.Current()), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The session refuses settings that break the site's rules, such as an icon whose file name is
  // not a plain one, and changes nothing then, so there is nothing to take back and the reason
  // only has to be shown.
  try {
    history_.Apply(QStringLiteral("Site Settings"), [&] { session_.SetSiteSettings(dialog.Settings()); });
  } catch (const EditError& error) {
    QMessageBox::warning(this, QStringLiteral("Site Settings"), QString::fromStdString(error.what()));
  }
}

void EditorWindow::OnSelectionChanged() {
  const PlacedElement* selected = view_->Selected();
  // Only a radial menu has a property sheet, and the pointer is null for other objects, so a
  // selected text block or picture turns this off while delete stays on.
  propertiesAction_->setEnabled(selected);
  const std::optional<PageObject> object = view_->SelectedObject();
  deleteAction_->setEnabled(object.has_value());
  // A command that would leave the object where it is, as Bring to Front on the top one, is off.
  for (QAction* order : orderActions_)
    order->setEnabled(object &&
                      Reordered(session_.Page(view_->Page()), *object, static_cast<OrderMove>(order->data().toInt())));
  OnProjectChanged();
}

void EditorWindow::OnProjectChanged() {
  // Compares states and not edits, so undoing back to the saved state clears the mark again.
  setWindowModified(session_.IsModified());
  const std::optional<PageObject> object = view_->SelectedObject();
  if (!object) {
    statusBar()->showMessage(QStringLiteral("Click a radial menu to select it, double-click it to edit it"));
    return;
  }
  const PlacedElement* selected = view_->Selected();
  // An object that is no live element is a text block or a picture, told apart by its kind; only a
  // radial menu has an id to show.
  const QString what = selected                               ? QStringLiteral("Radial menu %1").arg(selected->id)
                       : object->kind == PageObjectKind::Text ? QStringLiteral("Text block")
                                                              : QStringLiteral("Picture");
  const RECT at = view_->RectOf(*object);
  // Position first, then size: a text block with the rectangle 40, 40, 440, 240 reads "Text block
  // at 40, 40, 400 × 200 pixels".
  statusBar()->showMessage(QStringLiteral("%1 at %2, %3, %4 \u00d7 %5 pixels")
                               .arg(what)
                               .arg(at.left)
                               .arg(at.top)
                               .arg(at.Width())
                               .arg(at.Height()));
}

// The edits of the failed command are taken back before anything is shown, so the window and the
// message both speak of the project as it was. The page in view is kept.
void EditorWindow::ReportOutOfMemory() {
  session_.TakeBackGathered();
  ShowProject(false);
  QMessageBox::warning(this, QStringLiteral("Spokewise"),
                       QStringLiteral("There is not enough memory for that. The project is as it was before it: "
                                      "save it, close other programs and try again."));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // The project files decide whether the project may be left; when they say no, ignoring the event
  // keeps the window open.
  if (files_->MayLeaveProject())
    event->accept();
  else
    event->ignore();
}
