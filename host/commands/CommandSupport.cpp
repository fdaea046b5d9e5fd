/*
 * Gives the commands their shared steps: reading files, loading the module and an element, parsing
 * numbers and rectangles, and saving a project. The functions named OrReport turn a failure into a
 * line on stderr and an empty, false or 1 result, so a caller only has to stop.
 * LoadElementOrReport ties the loading steps together in a fixed order.
 */
#include "host/commands/CommandSupport.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <iostream>

#include "core/PavixExtension.h"
#include "host/project/Project.h"
#include "platform/Archive.h"

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    // Unsigned, since a plain char may be negative and every byte from 0x80 up would then pass the
    // test for below 0x20.
    const auto byte = static_cast<unsigned char>(text[at]);
    // In UTF-8 a C1 character is 0xC2 followed by 0x80 to 0x9F. C2 9B becomes one "?", its second
    // byte skipped below, while C2 A9 (©) is kept.
    const bool c1 = byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) {
      shown += '?';
      at += c1 ? 1 : 0;
    } else {
      shown += text[at];
    }
  }
  return shown;
}

void ReportProblem(std::string_view line) { std::cerr << "spokewise: " << Printable(line) << "\n"; }

std::optional<std::vector<uint8_t>> ReadFileOrReport(const std::string& path) {
  try {
    return ReadFileBytes(path);
  } catch (const ProjectError& error) {
    ReportProblem(error.what());
    return std::nullopt;
  }
}

namespace {

// Whether `bytes` are a whole project file, which is given where a record belongs.
bool IsProject(const std::vector<uint8_t>& bytes) {
  try {
    DecodeProject(bytes);
    return true;
  } catch (const ProjectError&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<ExtensionModule> LoadModuleOrReport(const HostOptions& options) {
  std::string error;
  auto module = ExtensionModule::Load(options.modulePath, error);
  if (!module) ReportProblem(error);
  return module;
}

bool LoadRecordOrReport(CPavixExtension& element, const std::vector<uint8_t>& record, const std::string& source) {
  Archive ar(record.data(), record.size());
  try {
    element.Serialize(ar);
    return true;
  } catch (const std::exception& error) {
    // Decoding as a project is tried only after Serialize has failed, to choose the more helpful
    // message.
    if (IsProject(record))
      ReportProblem(source + ": is a project, not an element's record (export shows its records)");
    else
      ReportProblem(source + ": the record cannot be loaded: " + error.what());
    return false;
  }
}

// The file is read first, so an unreadable one costs no module load. On an early return the
// element, declared after the module, is destroyed before it.
std::optional<LoadedElement> LoadElementOrReport(const HostOptions& options,
                                                 const std::optional<std::string>& recordFile, const RECT& rect,
                                                 const TextList& folders) {
  std::optional<std::vector<uint8_t>> record;
  if (recordFile && !(record = ReadFileOrReport(*recordFile))) return std::nullopt;
  auto module = LoadModuleOrReport(options);
  if (!module) return std::nullopt;
  auto element = module->CreateElement();
  element->Move(&rect);
  element->SetPublishFolders(folders);
  if (record && !LoadRecordOrReport(*element, *record, *recordFile)) return std::nullopt;
  return LoadedElement{std::move(module), std::move(element)};
}

std::optional<Text> ReadSiteTextOrReport(const std::string& path) {
  const auto bytes = ReadFileOrReport(path);
  if (!bytes) return std::nullopt;
  return text::FromUtf8OrWindows1252(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  // from_chars takes a leading minus but no plus or space. "12x" stops at the x and is refused; an
  // out-of-range number sets `error`.
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

std::string RectProblem(const RECT& rect) {
  return rect.right < rect.left || rect.bottom < rect.top ? "--rect needs L <= R and T <= B" : "";
}

// Edges are written as they are parsed, so "1,2,x,4" returns false with left and top already
// changed.
bool ParseRect(const std::string& text, RECT& rect) {
  int32_t* edges[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The last piece runs to the end of the text: "1,2,3,4,5" leaves "4,5" for the bottom edge,
    // which ParseInt refuses.
    const size_t comma = i < 3 ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return false;
    if (!ParseInt(text.substr(start, comma - start), *edges[i])) return false;
    start = comma + 1;
  }
  return true;
}

int SaveProjectOrReport(const std::string& path, const Project& project, bool replace) {
  std::error_code error;
  // With an error code this does not throw; a path that cannot be examined counts as no folder and
  // goes on to SaveProject.
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << "spokewise: " << path << ": is a folder; name the project file to make in it, as "
              << (std::filesystem::path(path) / "site.spokewise").string() << "\n";
    return 1;
  }
  try {
    SaveProject(path, project, replace ? SaveMode::Replace : SaveMode::CreateOnly);
  } catch (const ProjectExistsError& error) {
    ReportProblem(std::string(error.what()) + " (--force replaces it)");
    return 1;
  } catch (const ProjectError& error) {
    ReportProblem(error.what());
    return 1;
  }
  return 0;
}
