#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Text.h"

// The pictures a page may show: files whose leading bytes are those of a PNG, JPEG, GIF, WebP or
// SVG picture, of at most kMostImageBytes, which is far more than any picture on a web page needs.
enum class ImageKind { NotAnImage, Png, Jpeg, Gif, WebP, Svg };
inline constexpr uint64_t kMostImageBytes = uint64_t{16} << 20;
// How many leading bytes ImageKindOf needs at most (an SVG may begin with an XML declaration and
// comments before its <svg>).
inline constexpr size_t kImageLeadingBytes = 1024;

ImageKind ImageKindOf(std::string_view leading);

// Opens the picture at `path` for reading, never through a symbolic link: a regular file of at
// most kMostImageBytes whose leading bytes ImageKindOf takes, left at its start. Returns the
// descriptor, or -1 with why not in `reason`.
int OpenImage(const std::filesystem::path& path, std::string& reason);

// Why the picture `source` (as the project names it: absolute, or relative to `projectFolder`)
// is not published: the linked files' reasons (CheckLinkedFile), then OpenImage's; empty when it
// is. `outside` as CheckLinkedFile says it.
std::string ImageProblem(const Text& source, const std::filesystem::path& projectFolder, bool& outside);
