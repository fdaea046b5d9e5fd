#pragma once

#include <cstdint>
#include <vector>

class CPavixExtension;

// The bytes an element's Serialize stores: its record as the project file keeps it.
std::vector<uint8_t> RecordBytes(CPavixExtension& element);
