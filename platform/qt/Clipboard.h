#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Text.h"

// The desktop clipboard with formats registered by name. A registered format is carried as the
// MIME format of that name, so every program that knows the name can read it.
using ClipboardFormat = unsigned;

// The process-wide number of the format `name`: the same name always gives the same number, and
// no name gives 0. Needs no application object, so static initialisers may call it.
ClipboardFormat RegisterClipboardFormat(TextView name);

// These need the application object.
bool IsClipboardFormatAvailable(ClipboardFormat format);
// Puts `bytes` on the clipboard as its only content, under `format`.
void SetClipboardData(ClipboardFormat format, const std::vector<uint8_t>& bytes);
// The bytes offered under `format`, or nothing when the clipboard does not offer it.
std::optional<std::vector<uint8_t>> GetClipboardData(ClipboardFormat format);
