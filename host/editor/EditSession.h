#pragma once

#include <stdexcept>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// An element of the project as the desktop host holds it while the project is open: alive,
// placed, and given the project's site structure and publish folders.
struct PlacedElement {
  ExtensionModule::Element element;
  int32_t id = 0;
  RECT rect;
};

class EditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The project being edited, without its window: every page's elements loaded from their
// records, the changes made to them, and the project they make when it is saved or published.
class EditSession {
 public:
  // Throws EditError naming the page and element whose record cannot be loaded.
  EditSession(const ExtensionModule& module, Project project);

  // The session holds `project` instead, its elements loaded anew from their records; the saved
  // state stays as it was. Throws EditError as the constructor does, and then nothing changed.
  void Restore(Project project);

  // The project as it stands now: each element's record as it stores itself, at its place.
  Project Current() const;

  size_t PageCount() const { return pages_.size(); }
  const ProjectPage& Page(size_t page) const { return project_.pages[page]; }
  const Text& SiteStructure() const { return project_.siteStructure; }
  const TextList& PublishFolders() const { return project_.publishFolders; }
  std::vector<PlacedElement>& Elements(size_t page) { return pages_[page]; }

  // A new element at its defaults on `page`, right of and below the last one, with the next id.
  PlacedElement& AddElement(size_t page);
  void RemoveElement(size_t page, size_t index);
  void MoveElement(PlacedElement& placed, const RECT& rect);

  // Hands every element the new site structure or publish folders.
  void SetSiteStructure(const Text& text);
  void SetPublishFolders(const TextList& folders);

  // Whether the project differs from the one last saved (or opened).
  bool IsModified() const;
  // The current project is the one saved.
  void MarkSaved();

 private:
  // Every page's elements of `project`, loaded from their records; the records leave `project`.
  std::vector<std::vector<PlacedElement>> LoadElements(Project& project) const;
  // Gives `placed` the site structure and folders of `project`.
  void Introduce(PlacedElement& placed, const Project& project) const;

  const ExtensionModule& module_;
  // The project's site structure, folders and pages; the pages' elements live in pages_.
  Project project_;
  std::vector<std::vector<PlacedElement>> pages_;
  std::vector<uint8_t> saved_;
};
