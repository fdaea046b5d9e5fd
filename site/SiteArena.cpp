#include "site/SiteArena.h"

#include <algorithm>
#include <new>

namespace {

// Blocks grow from a size a small site fits in to one at which a further allocation no longer
// matters, staying below the size at which the C library maps fresh pages for every block.
constexpr size_t kFirstBlockBytes = 1024;
constexpr size_t kLargestBlockBytes = 64 * 1024;
constexpr size_t kLargePieceBytes = kLargestBlockBytes / 4;

size_t BlockBytes(size_t index) { return std::min(kFirstBlockBytes << std::min<size_t>(index, 16), kLargestBlockBytes); }

size_t AlignUp(size_t offset, size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

// Where the texts of some attributes lie, and how many characters they have.
struct TextStretch {
  const char16_t* first = nullptr;
  const char16_t* last = nullptr;
  size_t used = 0;
};

TextStretch StretchOf(std::span<const SiteAttribute> attributes) {
  TextStretch stretch;
  const auto take = [&stretch](TextView text) {
    if (text.empty()) return;
    const char16_t* end = text.data() + text.size();
    if (!stretch.first || text.data() < stretch.first) stretch.first = text.data();
    if (!stretch.last || end > stretch.last) stretch.last = end;
    stretch.used += text.size();
  };
  for (const SiteAttribute& attribute : attributes) {
    take(attribute.name);
    take(attribute.value);
  }
  return stretch;
}

}  // namespace

std::span<const SiteAttribute> SiteArena::Copy(std::span<const SiteAttribute> attributes) {
  const TextStretch stretch = StretchOf(attributes);
  // The names and values of one tag lie close together in the text, so that one copy of the
  // stretch they span is cheaper than one of each, unless dropped attributes, unquoted values or
  // blanks make up most of it.
  const size_t spanned = static_cast<size_t>(stretch.last - stretch.first);
  constexpr size_t kTolerated = 64;
  const bool whole = spanned <= 2 * stretch.used + kTolerated;
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t characters = whole ? spanned : stretch.used;
  auto* copies = static_cast<SiteAttribute*>(Allocate(attributes.size() * sizeof(SiteAttribute) + characters * sizeof(char16_t), alignof(SiteAttribute)));
  auto* texts = reinterpret_cast<char16_t*>(copies + attributes.size());
  if (whole) std::copy(stretch.first, stretch.last, texts);
  const auto keep = [&](TextView text) {
    if (text.empty()) return TextView();
    if (whole) return TextView(texts + (text.data() - stretch.first), text.size());
    const TextView copy(texts, text.size());
    texts = std::copy(text.begin(), text.end(), texts);
    return copy;
  };
  for (size_t i = 0; i < attributes.size(); ++i)
    new (&copies[i]) SiteAttribute{keep(attributes[i].name), keep(attributes[i].value)};
  return std::span<const SiteAttribute>(copies, attributes.size());
}

void* SiteArena::Allocate(size_t bytes, size_t alignment) {
  if (bytes > kLargePieceBytes) {
    large_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    return large_.back().get();
  }
  size_t offset = AlignUp(used_, alignment);
  // A piece larger than the next block goes on to a later, larger one: blocks grow to four
  // times the largest piece.
  while (offset + bytes > capacity_) {
    if (capacity_ > 0) ++current_;
    capacity_ = BlockBytes(current_);
    if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
    offset = 0;
  }
  used_ = offset + bytes;
  return blocks_[current_].get() + offset;
}

void SiteArena::Reuse() {
  current_ = 0;
  capacity_ = blocks_.empty() ? 0 : BlockBytes(0);
  used_ = 0;
  large_.clear();
}

void SiteArena::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}
