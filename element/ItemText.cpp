#include "element/ItemText.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace {

constexpr size_t kLengthBytes = sizeof(uint32_t);

// A block holding `length` (not zero) and room for that many characters after it.
char16_t* NewBlock(size_t length) {
  if (length > std::numeric_limits<uint32_t>::max()) throw std::length_error("an item text is too long");
  char* block = static_cast<char*>(::operator new(kLengthBytes + 2 * length));
  const auto stored = static_cast<uint32_t>(length);
  std::memcpy(block, &stored, kLengthBytes);
  return reinterpret_cast<char16_t*>(block + kLengthBytes);
}

}  // namespace

ItemText::ItemText(const ItemText& other) { *this = other.View(); }

ItemText::ItemText(ItemText&& other) { *this = std::move(other); }

ItemText& ItemText::operator=(ItemText&& other) {
  if (this == &other) return *this;
  const uint64_t word = other.Word();
  if (word & kOwnBlock) {
    Release();
    SetWord(word);
  } else {
    *this = other.View();
  }
  other.SetWord(0);
  return *this;
}

ItemText& ItemText::operator=(TextView text) {
  const uint64_t word = Word();
  // Rewriting a text with one as long (a link pass does little else) keeps its block.
  if ((word & kOwnBlock) && size() == text.size()) {
    std::memmove(reinterpret_cast<char16_t*>(word & ~kOwnBlock), text.data(), 2 * text.size());
    return *this;
  }
  // The new block is filled before the old one goes: `text` may be this text's own characters.
  uint64_t replaced = 0;
  if (!text.empty()) {
    char16_t* characters = NewBlock(text.size());
    std::memcpy(characters, text.data(), 2 * text.size());
    replaced = reinterpret_cast<uintptr_t>(characters) | kOwnBlock;
  }
  Release();
  SetWord(replaced);
  return *this;
}

char16_t* ItemText::OwnRoom(size_t length) {
  if (length == 0) return nullptr;
  char16_t* characters = NewBlock(length);
  SetWord(reinterpret_cast<uintptr_t>(characters) | kOwnBlock);
  return characters;
}

void ItemText::RelocateFrom(ItemText& from) {
  const uint64_t word = from.Word();
  from.SetWord(0);
  if (word & kOwnBlock) {
    SetWord(word);
    return;
  }
  const size_t length = word >> kLengthShift;
  const auto* characters = reinterpret_cast<const char16_t*>(reinterpret_cast<uintptr_t>(&from) + ArenaDistance(word));
  // Where the arena's form cannot point to them: a copy of its own.
  if (!PointInto(characters, length)) std::memcpy(OwnRoom(length), characters, 2 * length);
}

void ItemText::Release() {
  const uint64_t word = Word();
  if (!(word & kOwnBlock)) return;
  ::operator delete(reinterpret_cast<char*>(word & ~kOwnBlock) - kLengthBytes);
  SetWord(0);
}
