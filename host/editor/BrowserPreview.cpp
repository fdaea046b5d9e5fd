/*
 * Writes the project into the preview folder and opens one of its pages, rewriting as little as it
 * can. Show prepares the site, has PagesChanged compare fingerprints with the ones kept from the
 * preview before, and hands the resulting flags to the publisher, one per page in project order.
 * The fingerprints are noted before the publish runs, so a publish that throws must clear them
 * again.
 */
#include "host/editor/BrowserPreview.h"

#include <QFile>
#include <QMessageBox>
#include <functional>
#include <string_view>

#include "platform/qt/DesktopOpen.h"

namespace {

size_t Fingerprint(const std::vector<uint8_t>& bytes) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

size_t Fingerprint(const Text& text) { return std::hash<Text>{}(text); }

// What every page's text depends on beyond the page itself: the pages' files in order (smart
// links lead to the next, previous and home page), the publish folders, the scripts and fonts
// every page includes, and the site's language, icon and script library.
size_t SiteFingerprint(const Project& project, const SitePreparation& prepared) {
  // The line feed after each entry and the NUL after each list keep the parts apart: a file moved
  // from the resources to the fonts changes the text, though the names in it stay the same.
  Text site;
  for (const TextList* list : {&project.publishFolders, &prepared.resources, &prepared.fonts}) {
    for (const Text& entry : *list) site += entry + u'\n';
    site += u'\0';
  }
  for (const ProjectPage& page : project.pages) site += page.fileName + u'\n';
  site += project.language + u'\n' + project.iconFile + u'\n' + Text(1, static_cast<char16_t>(project.scriptLibrary));
  return Fingerprint(site);
}

}  // namespace

std::vector<bool> BrowserPreview::PagesChanged(const Project& project, const SitePreparation& prepared,
                                               const QString& folder) {
  const size_t site = SiteFingerprint(project, prepared);
  // The page count is compared as well, so a first preview and one after a failed publish, both
  // with an empty list, write every page.
  const bool everyPage = site != siteWritten_ || pagesWritten_.size() != project.pages.size();
  std::vector<size_t> fingerprints;
  std::vector<bool> changed;
  for (const ProjectPage& page : project.pages) {
    // A project holding just this page is encoded, so the page is compared by its saved form.
    fingerprints.push_back(Fingerprint(EncodeProject(Project{{}, {}, {page}})));
    // The flags gathered so far number the pages already done, which makes their count this page's
    // index. A page whose file has gone from the folder is written again even if unchanged.
    const bool written = !everyPage && pagesWritten_[changed.size()] == fingerprints.back() &&
                         QFile::exists(folder + u'/' + QString::fromStdU16String(page.fileName));
    changed.push_back(!written);
  }
  siteWritten_ = site;
  pagesWritten_ = std::move(fingerprints);
  return changed;
}

BrowserPreview::BrowserPreview(const ExtensionModule& module) : module_(module) { PreviewFolder::RemoveStale(); }

QString BrowserPreview::Show(const Project& project, const std::filesystem::path& projectFile, size_t page,
                             QWidget* parent) {
  QString folder;
  try {
    QString problem;
    folder = folder_.Path(problem);
    // Thrown inside the outer try, so it reaches the same message box as a failed publish.
    if (folder.isEmpty()) throw PublishError("no folder for the preview: " + problem.toStdString());
    const SitePublisher publisher(module_, ModuleFolder());
    const SitePreparation prepared = publisher.Prepare(project, projectFile);
    PublishOptions options{projectFile, true, PagesChanged(project, prepared, folder)};
    try {
      publisher.Publish(project, prepared, QFile::encodeName(folder).toStdString(), options);
    } catch (...) {
      // Nothing was written: the next preview writes every page.
      pagesWritten_.clear();
      throw;
    }
  } catch (const PublishError& error) {
    QMessageBox::warning(parent, QObject::tr("Preview"),
                         QObject::tr("The preview cannot be made: %1").arg(QString::fromStdString(error.what())));
    return {};
  }
  // The site has been published by now; an index past the last page just opens nothing.
  if (page >= project.pages.size()) return {};
  const QString shown = folder + u'/' + QString::fromStdU16String(project.pages[page].fileName);
  return desktop_open::OpenWithDesktop(shown, parent) ? shown : QString();
}
