#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/CopyBytes.h"
#include "platform/Export.h"
#include "platform/Text.h"

template <typename Item>
class ItemArray;
template <typename Item>
class ItemTreeBuilder;

// One of a menu item's five texts, read as a view and assigned as a copy. A loaded or copied
// tree keeps the characters of all its texts in one arena beside its items (see ItemArray); a
// text assigned afterwards, or one of an item that stands alone, keeps its characters in a
// block of its own. Eight bytes either way, so that an item stays small:
// - empty: all zero;
// - in the arena: the distance from this text to its characters in the low 48 bits (even, so
//   the lowest bit is clear; any two addresses of a process are that close), the length in the
//   high 16;
// - in a block of its own: the address of the characters with the lowest bit set; the length is
//   in the four bytes before them. Texts too long for the arena's form take this one too.
// Assigning and copying run the module's code, so that every block is made and freed there.
class SPOKEWISE_EXPORT ItemText {
 public:
  ItemText() = default;
  ItemText(const ItemText& other);
  // Takes a block of the text's own; characters in an arena are copied, as the arena may go
  // before this text does.
  ItemText(ItemText&& other);
  ItemText& operator=(const ItemText& other) { return *this = other.View(); }
  ItemText& operator=(ItemText&& other);
  ItemText& operator=(TextView text);
  ~ItemText() {
    if (Word() & kOwnBlock) Release();
  }

  TextView View() const { return TextView(data(), size()); }
  operator TextView() const { return View(); }
  operator Text() const { return Text(View()); }

  bool empty() const { return Word() == 0; }
  // A tree's arena is followed by this many bytes more, so that its characters can be read and
  // written in chunks that run past a text's end (see CopyBytesInChunks).
  static constexpr size_t kArenaSpareBytes = copy_bytes::kChunkBytes;
  // Whether every one of `texts` can be read kArenaSpareBytes past its end, as characters in an
  // arena can and an empty text, which has none to read, and is shorter than `limit`
  // characters: one test of their words or-ed together, as each length is at most the or of all.
  template <size_t Count>
  static bool ReadablePastEndAndShorterThan(const std::array<const ItemText*, Count>& texts, size_t limit) {
    uint64_t words = 0;
    for (const ItemText* text : texts) words |= text->Word();
    return !(words & kOwnBlock) && (words >> kLengthShift) < limit;
  }
  // View() for a text that can be read past its end, without the branch on where its
  // characters lie.
  TextView ViewReadablePastEnd() const {
    const uint64_t word = Word();
    return TextView(reinterpret_cast<const char16_t*>(reinterpret_cast<uintptr_t>(this) + ArenaDistance(word)),
                    word >> kLengthShift);
  }
  size_t size() const {
    const uint64_t word = Word();
    if (!(word & kOwnBlock)) return word >> kLengthShift;
    uint32_t length;
    std::memcpy(&length, reinterpret_cast<const char*>(word & ~kOwnBlock) - sizeof length, sizeof length);
    return length;
  }
  const char16_t* data() const {
    const uint64_t word = Word();
    if (word & kOwnBlock) return reinterpret_cast<const char16_t*>(word & ~kOwnBlock);
    return reinterpret_cast<const char16_t*>(reinterpret_cast<uintptr_t>(this) + ArenaDistance(word));
  }

  // Takes the text of `from`, which is left empty, where `from` is an item's text that moves
  // to this place within its tree: characters in the arena stay there.
  void RelocateFrom(ItemText& from);

  friend bool operator==(const ItemText& a, TextView b) { return a.View() == b; }
  friend bool operator==(const ItemText& a, const ItemText& b) { return a.View() == b.View(); }

 private:
  template <typename Item>
  friend class ItemTreeBuilder;

  static constexpr uint64_t kOwnBlock = 1;
  static constexpr int kLengthShift = 48;
  static constexpr uint64_t kDistanceBits = (uint64_t{1} << kLengthShift) - 1;

  // The distance, sign-extended from its 48 bits.
  static intptr_t ArenaDistance(uint64_t word) {
    return static_cast<intptr_t>(static_cast<int64_t>(word << (64 - kLengthShift)) >> (64 - kLengthShift));
  }
  uint64_t Word() const {
    uint64_t word;
    std::memcpy(&word, word_, sizeof word);
    return word;
  }
  void SetWord(uint64_t word) { std::memcpy(word_, &word, sizeof word); }

  // Points this empty text at `length` characters at `characters` in its tree's arena; false,
  // with the text left empty, when the arena's form cannot hold the length or the distance.
  bool PointInto(const char16_t* characters, size_t length) {
    const uint64_t word = ArenaWord(characters, length);
    if (length >> (64 - kLengthShift) != 0 || ArenaDistance(word) != Distance(characters)) return false;
    if (length > 0) SetWord(word);
    return true;
  }
  // The same where the form is known to hold them: fewer than 2^16 characters, in the block
  // this text lies in, which spans less than 2^47 bytes.
  void PointNear(const char16_t* characters, size_t length) { SetWord(ArenaWord(characters, length)); }
  intptr_t Distance(const char16_t* characters) const {
    return reinterpret_cast<intptr_t>(characters) - reinterpret_cast<intptr_t>(this);
  }
  uint64_t ArenaWord(const char16_t* characters, size_t length) const {
    return uint64_t{length} << kLengthShift | (static_cast<uint64_t>(Distance(characters)) & kDistanceBits);
  }
  // A block of this empty text's own for `length` characters, for the caller to fill.
  char16_t* OwnRoom(size_t length);
  void Release();

  // Four-byte aligned, like the rest of an item, so that no item carries padding.
  alignas(4) unsigned char word_[8] = {};
};
