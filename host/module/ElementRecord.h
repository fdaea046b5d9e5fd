#pragma once

#include <cstdint>
#include <vector>

#include "host/module/ExtensionModule.h"

class CPavixExtension;

// The bytes an element's Serialize stores: its record as the project file keeps it.
std::vector<uint8_t> RecordBytes(CPavixExtension& element);

// A new element loaded from `record`; none when the record cannot be loaded.
ExtensionModule::Element LoadedOrNone(const ExtensionModule& module, const std::vector<uint8_t>& record);
