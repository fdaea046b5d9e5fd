#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"

// The pictures a page may show: files whose leading bytes are those of a PNG, JPEG, GIF, WebP or
// SVG picture, of at most kMostImageBytes, which is far more than any picture on a web page needs;
// an SVG picture holding nothing that would run a script (SvgScripts.h).
enum class ImageKind { NotAnImage, Png, Jpeg, Gif, WebP, Svg };
inline constexpr uint64_t kMostImageBytes = uint64_t{16} << 20;
// How many leading bytes ImageKindOf needs at most (an SVG may begin with an XML declaration and
// comments before its <svg>).
inline constexpr size_t kImageLeadingBytes = 1024;

ImageKind ImageKindOf(std::string_view leading);

// Why a picture of `size` bytes that begins with `leading` may not be shown (too large, or not a
// kind ImageKindOf takes); empty when it may.
std::string ImageBytesProblem(uint64_t size, std::string_view leading);

// Opens the picture at `path` for reading, never through a symbolic link: a regular file of at
// most kMostImageBytes whose leading bytes ImageKindOf takes, and for an SVG one whose whole text
// SvgScriptProblem takes, left at its start. Returns the descriptor, or -1 with why not in
// `reason`.
int OpenImage(const std::filesystem::path& path, std::string& reason);
// The whole picture at `path`, opened as OpenImage opens it; empty, with why in `reason`, when
// it cannot be.
std::vector<uint8_t> ReadImage(const std::filesystem::path& path, std::string& reason);

// Why the picture `source` (as the project names it: absolute, or relative to `projectFolder`)
// is not published: the linked files' reasons (CheckLinkedFile), then OpenImage's; empty when it
// is. `outside` as CheckLinkedFile says it.
std::string ImageProblem(const Text& source, const std::filesystem::path& projectFolder, bool& outside);
// Why the picture kept in the project as `bytes`, under the name `source`, is not published:
// ImageBytesProblem's reasons and an SVG's scripts (SvgScriptProblem), or a `source` without a
// file name to publish it under; empty when it is.
std::string KeptImageProblem(const Text& source, const std::vector<uint8_t>& bytes);
