#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/commands/Commands.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"
#include "platform/Geometry.h"
#include "platform/Text.h"

// Text from a project, a file or a path as the terminal shows it: a control character (C0, DEL
// or C1), which could start a line of its own or steer the terminal, shows as "?".
std::string Printable(std::string_view text);
// "spokewise: LINE" on stderr, the line Printable.
void ReportProblem(std::string_view line);

// The bytes of the file at `path` (ReadFileBytes); says why on stderr and returns nothing when it
// cannot be read.
std::optional<std::vector<uint8_t>> ReadFileOrReport(const std::string& path);

// Where an element sits when the host has not moved it.
constexpr RECT kDefaultElementRect{0, 0, 72, 72};

// Loads the module named by the options; prints why on stderr and returns null when it cannot.
std::unique_ptr<ExtensionModule> LoadModuleOrReport(const HostOptions& options);

// Loads `record` into `element` with Serialize; on failure prints one line on stderr naming
// `source` and what went wrong, and returns false.
bool LoadRecordOrReport(CPavixExtension& element, const std::vector<uint8_t>& record, const std::string& source);

// A loaded module and one element of it.
struct LoadedElement {
  std::unique_ptr<ExtensionModule> module;
  // Declared after the module, so that it goes first.
  ExtensionModule::Element element;
};

// Loads the module and makes an element at `rect`, with the record in `recordFile` loaded when
// one is named (after `folders` are set, as the designer does); prints why on stderr and
// returns nothing when the file, the module or the record fails.
std::optional<LoadedElement> LoadElementOrReport(const HostOptions& options,
                                                 const std::optional<std::string>& recordFile, const RECT& rect,
                                                 const TextList& folders = {});

// The site structure text in the file at `path`, UTF-8 or else Windows-1252; prints why on
// stderr and returns nothing when it cannot be read.
std::optional<Text> ReadSiteTextOrReport(const std::string& path);

// Saves `project` at `path` as a new file, or over the one there when `replace` is set; returns
// 0, or 1 after saying on stderr why it failed (a folder at `path`, or a project there, which
// --force replaces).
int SaveProjectOrReport(const std::string& path, const Project& project, bool replace);

// "L,T,R,B" as four integers; false when it is not that.
bool ParseRect(const std::string& text, RECT& rect);
// What is wrong with `rect` as an element's rectangle (its right left of its left, its bottom
// above its top); empty when nothing is.
std::string RectProblem(const RECT& rect);
// A whole decimal integer; false when it is not one.
bool ParseInt(const std::string& text, int& value);
