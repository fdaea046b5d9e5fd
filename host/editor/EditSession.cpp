#include "host/editor/EditSession.h"

#include <algorithm>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "platform/Archive.h"
#include "platform/Text.h"

namespace {

// A new element's size: the default button size.
constexpr int32_t kNewElementSide = 72;
// How far a new element sits from the last one, so that it does not hide it.
constexpr int32_t kNewElementOffset = 24;

}  // namespace

EditSession::EditSession(const ExtensionModule& module, Project project)
    : module_(module), saved_(EncodeProject(project)) {
  Restore(std::move(project));
}

void EditSession::Restore(Project project) {
  // The design view always shows a page.
  if (project.pages.empty()) throw EditError("the project has no page");
  std::vector<std::vector<PlacedElement>> pages = LoadElements(project);
  project_ = std::move(project);
  pages_ = std::move(pages);
}

std::vector<std::vector<PlacedElement>> EditSession::LoadElements(Project& project) const {
  std::vector<std::vector<PlacedElement>> pages;
  for (ProjectPage& page : project.pages) {
    std::vector<PlacedElement>& placed = pages.emplace_back();
    for (const ProjectElement& stored : page.elements) {
      PlacedElement& each = placed.emplace_back(PlacedElement{module_.CreateElement(), stored.id, stored.rect});
      Introduce(each, project);
      Archive ar(stored.record.data(), stored.record.size());
      try {
        each.element->Serialize(ar);
      } catch (const std::exception& error) {
        throw EditError("page \"" + text::ToUtf8(page.name) + "\", element " + std::to_string(stored.id) +
                        ": the record cannot be loaded: " + error.what());
      }
    }
    page.elements.clear();
  }
  return pages;
}

void EditSession::Introduce(PlacedElement& placed, const Project& project) const {
  placed.element->Move(&placed.rect);
  placed.element->SetID(placed.id);
  placed.element->SetSiteStructure(project.siteStructure.c_str());
  placed.element->SetPublishFolders(project.publishFolders);
}

Project EditSession::Current() const {
  Project current = project_;
  for (size_t page = 0; page < pages_.size(); ++page)
    for (const PlacedElement& placed : pages_[page])
      current.pages[page].elements.push_back({placed.id, placed.rect, RecordBytes(*placed.element)});
  return current;
}

PlacedElement& EditSession::AddElement(size_t page) {
  int32_t id = 0;
  for (const auto& elements : pages_)
    for (const PlacedElement& placed : elements) id = std::max(id, placed.id);
  RECT rect{kNewElementOffset, kNewElementOffset, kNewElementOffset + kNewElementSide, kNewElementOffset + kNewElementSide};
  if (!pages_[page].empty()) {
    const RECT& last = pages_[page].back().rect;
    rect = RECT{last.left + kNewElementOffset, last.top + kNewElementOffset, last.left + kNewElementOffset + kNewElementSide,
                last.top + kNewElementOffset + kNewElementSide};
  }
  PlacedElement& added = pages_[page].emplace_back(PlacedElement{module_.CreateElement(), id + 1, rect});
  Introduce(added, project_);
  return added;
}

void EditSession::RemoveElement(size_t page, size_t index) {
  pages_[page].erase(pages_[page].begin() + static_cast<std::ptrdiff_t>(index));
}

void EditSession::MoveElement(PlacedElement& placed, const RECT& rect) {
  placed.rect = rect;
  placed.element->Move(&rect);
}

void EditSession::SetSiteStructure(const Text& text) {
  project_.siteStructure = text;
  for (auto& elements : pages_)
    for (PlacedElement& placed : elements) placed.element->SetSiteStructure(text.c_str());
}

void EditSession::SetPublishFolders(const TextList& folders) {
  project_.publishFolders = folders;
  for (auto& elements : pages_)
    for (PlacedElement& placed : elements) placed.element->SetPublishFolders(folders);
}

bool EditSession::IsModified() const { return EncodeProject(Current()) != saved_; }

void EditSession::MarkSaved() { saved_ = EncodeProject(Current()); }
