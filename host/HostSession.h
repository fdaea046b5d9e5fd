#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Commands.h"
#include "host/ModuleLoader.h"
#include "platform/Geometry.h"
#include "platform/Text.h"

// Loads the module named by the options; prints why on stderr and returns null when it cannot.
std::unique_ptr<ExtensionModule> LoadModuleOrReport(const HostOptions& options);

// Loads `record` into `element` with Serialize; on failure prints one line on stderr naming
// `source` and what went wrong, and returns false.
bool LoadRecordOrReport(CPavixExtension& element, const std::vector<uint8_t>& record, const std::string& source);

// The site structure text in the file at `path`, UTF-8 or else Windows-1252; on failure prints
// one line on stderr and returns false.
bool ReadSiteTextOrReport(const std::string& path, Text& siteText);

// The bytes Serialize stores for `element`.
std::vector<uint8_t> StoreRecord(CPavixExtension& element);

// "L,T,R,B" as four integers; false when it is not that.
bool ParseRect(const std::string& text, RECT& rect);
// A whole decimal integer; false when it is not one.
bool ParseInt(const std::string& text, int& value);
