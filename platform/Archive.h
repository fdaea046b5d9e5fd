#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/CopyBytes.h"
#include "platform/Export.h"
#include "platform/Text.h"
#include "platform/UninitializedAllocator.h"
#include "platform/WriteBuffer.h"

// Raised when a record ends before what it announces, or announces more than it holds. The one
// error that crosses an extension operation, so its type is visible to the host.
class SPOKEWISE_EXPORT ArchiveEndOfFile : public std::runtime_error {
 public:
  explicit ArchiveEndOfFile(const std::string& what) : std::runtime_error(what) {}
};

// Characters and numbers are copied as they lie in memory, which is the record's own order.
static_assert(std::endian::native == std::endian::little, "records are little-endian, like every host");

// The sequential byte stream an element is stored into and loaded from. All numbers are
// little-endian. A storing archive appends to its buffer; a loading archive reads a byte range
// that the caller keeps alive.
class Archive {
 public:
  // A storing archive.
  Archive();
  // A loading archive over [data, data + size).
  Archive(const uint8_t* data, size_t size);

  bool IsStoring() const { return storing_; }

  // Storing.
  void WriteInt(int32_t value);
  // 2 bytes below 0xFFFF, else 0xFFFF and 4 bytes.
  void WriteCount(uint32_t count);
  // Always with the UTF-16 marker.
  void WriteText(TextView text);
  // A count of bytes, then the bytes.
  void WriteBlob(const std::vector<uint8_t>& blob);
  // What has been stored, until the next store.
  std::span<const uint8_t> Bytes() { return stored_.Written(); }
  // The same, as bytes of the caller's own; the archive starts over empty.
  std::vector<uint8_t> TakeBytes() {
    const auto taken = stored_.Take();
    return {taken.begin(), taken.end()};
  }
  // Room for `bytes` more, so that a record whose size is known is stored without regrowing,
  // and the spare bytes a writer keeps after its room (see Writer).
  void Reserve(size_t bytes) {
    stored_.Reserve(bytes + kSpareBytes);
    stored_.Ahead(bytes + kSpareBytes);
  }
  // The bytes WriteText and WriteCount store.
  static constexpr size_t TextBytes(size_t length) {
    if (length < kShortTextLimit) return ShortTextBytes(length);
    const size_t lengthBytes = length < 0xFFFE ? 3 : 7;
    return 3 + lengthBytes + 2 * length;
  }
  // Most texts are shorter than this: the marker and a one-byte length, then the characters.
  static constexpr size_t kShortTextLimit = 0xFF;
  static constexpr size_t ShortTextBytes(size_t length) { return 4 + 2 * length; }
  static constexpr size_t CountBytes(uint32_t count) { return count < 0xFFFF ? 2 : 6; }
  // Storing several fields at once: room for all their bytes (4 for an int), then each field
  // put at the place returned, which moves on past it. WriteInt, WriteCount and WriteText do
  // the same for one field.
  uint8_t* Room(size_t bytes) { return stored_.Room(bytes); }
  static uint8_t* PutInt(uint8_t* to, int32_t value) {
    std::memcpy(to, &value, sizeof value);
    return to + sizeof value;
  }
  static uint8_t* PutCount(uint8_t* to, uint32_t count) {
    if (count < 0xFFFF) {
      const auto shortCount = static_cast<uint16_t>(count);
      std::memcpy(to, &shortCount, sizeof shortCount);
      return to + sizeof shortCount;
    }
    const uint16_t marker = 0xFFFF;
    std::memcpy(to, &marker, sizeof marker);
    std::memcpy(to + sizeof marker, &count, sizeof count);
    return to + sizeof marker + sizeof count;
  }
  // Always with the UTF-16 marker.
  static uint8_t* PutText(uint8_t* to, TextView text) {
    to = PutTextPrefix(to, text.size());
    CopyBytes(to, text.data(), 2 * text.size());
    return to + 2 * text.size();
  }
  // The same for a text shorter than kShortTextLimit whose characters can be read kSpareBytes
  // past their end, into a writer's room: copied in whole chunks, into its spare bytes.
  static uint8_t* PutShortTextReadingPast(uint8_t* to, TextView text) {
    to = PutShortTextPrefix(to, text.size());
    CopyBytesInChunks(to, text.data(), 2 * text.size());
    return to + 2 * text.size();
  }

  // Room and the puts above for a long run of fields, such as a tree of items. The caller holds
  // the place itself, in a local that the compiler keeps in a register while a run of fields is
  // put: a place kept in memory would be read back after every byte written, which may be it.
  // It starts at Start(), passes through Room for each piece of fields and goes back with
  // MovedTo. Each room is followed by kSpareBytes that may be written over: what follows writes
  // them again, or they lie beyond what has been stored.
  class Writer {
   public:
    explicit Writer(Archive& ar) : ar_(ar), start_(ar.stored_.Ahead(0)), end_(ar.stored_.End()) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    uint8_t* Start() const { return start_; }
    // Room for `bytes`, and kSpareBytes after them, for fields that would go at `at`: at the
    // place returned, which is `at` unless the record had to grow.
    uint8_t* Room(uint8_t* at, size_t bytes) {
      if (static_cast<size_t>(end_ - at) < bytes + kSpareBytes) return Reach(at, bytes + kSpareBytes);
      return at;
    }
    // Where the fields put end, which the archive takes as what has been stored.
    void MovedTo(uint8_t* at) { ar_.stored_.MovedTo(at); }

   private:
    // Out of line, so that Room stays small enough to be written in place.
    [[gnu::noinline]] uint8_t* Reach(uint8_t* at, size_t bytes) {
      ar_.stored_.MovedTo(at);
      at = ar_.stored_.Ahead(bytes);
      end_ = ar_.stored_.End();
      return at;
    }

    Archive& ar_;
    uint8_t* const start_;
    uint8_t* end_;
  };

  static constexpr size_t kSpareBytes = copy_bytes::kChunkBytes;

  // Loading; each raises ArchiveEndOfFile when the bytes run out.
  int32_t ReadInt() { return Reader(*this).ReadInt(); }
  uint32_t ReadCount() { return Reader(*this).ReadCount(); }
  Text ReadText();
  // Where the next text's characters lie in the record, for a caller that keeps them in a place
  // of its own: `length` characters at `bytes`, two bytes each when `wide`, else one
  // (Windows-1252). Reads past them.
  struct TextExtent {
    const uint8_t* bytes;
    size_t length;
    bool wide;
  };
  TextExtent ReadTextExtent() { return Reader(*this).ReadTextExtent(); }
  // Raises ArchiveEndOfFile unless `count` records of at least `minimumBytes` each can still
  // follow; called before anything is allocated for them. Inline, so that a constant
  // `minimumBytes` divides without a division instruction.
  void RequireRoomFor(uint64_t count, size_t minimumBytes) { Reader(*this).RequireRoomFor(count, minimumBytes); }

  // The reads above for a long run of fields, such as a tree of items. Each read waits for the
  // place the one before left, so the reader holds that place itself, as a value the compiler
  // keeps in a register, where the archive's own would be read back from memory after every
  // byte the caller writes. The archive takes the place back when the reader goes. The common
  // forms are read here; every other one, and every error, goes through the archive's own code.
  //
  // A record is read twice where the first reading only measures it (see Rereader); `kChecked`
  // is whether this reading is the first, which tests that every field fits in the bytes left.
  template <bool kChecked>
  class BasicReader {
   public:
    explicit BasicReader(Archive& ar)
        : ar_(ar),
          at_(ar.data_ + ar.offset_),
          end_(ar.data_ + ar.size_),
          shortTextsEnd_(ar.size_ >= kShortTextRoom ? end_ - kShortTextRoom + 1 : ar.data_) {}
    BasicReader(const BasicReader&) = delete;
    BasicReader& operator=(const BasicReader&) = delete;
    ~BasicReader() { ar_.offset_ = Offset(); }

    int32_t ReadInt() {
      if (kChecked && BytesLeft() < 4)
        return static_cast<int32_t>(ThroughArchive([](Archive& ar) { return ar.Take(4); }));
      int32_t value;
      std::memcpy(&value, at_, sizeof value);
      at_ += sizeof value;
      return value;
    }
    uint32_t ReadCount() {
      uint16_t count = 0xFFFF;
      if (!kChecked || BytesLeft() >= 2) std::memcpy(&count, at_, sizeof count);
      if (count == 0xFFFF) return ThroughArchive([](Archive& ar) { return ar.TakeCount(); });
      at_ += sizeof count;
      return count;
    }
    TextExtent ReadTextExtent() {
      TextExtent extent;
      if (ReadShortWideText(extent)) return extent;
      return ThroughArchive([](Archive& ar) { return ar.ReadOtherTextExtent(); });
    }
    // The next text when it has the most common form, wide and shorter than 255 characters,
    // and lies far enough from the record's end for CopyBytesInChunks; else false, with nothing
    // read (ReadTextExtent reads it then). One test of the bytes left serves both the prefix
    // and the characters.
    bool ReadShortWideText(TextExtent& extent) {
      if (at_ >= shortTextsEnd_) return false;
      uint32_t prefix;
      std::memcpy(&prefix, at_, sizeof prefix);
      // The marker and a length below 0xFF in one test: rotated, the marker's difference lies
      // above the length.
      if (std::rotl(prefix ^ kTextMarker, 8) >= 0xFF) return false;
      // The length loaded on its own: the next place waits for that load alone.
      const size_t length = at_[3];
      extent = {at_ + 4, length, true};
      at_ += 4 + 2 * length;
      return true;
    }
    void RequireRoomFor(uint64_t count, size_t minimumBytes) {
      if (count > BytesLeft() / minimumBytes)
        ThroughArchive([](Archive& ar) { return ar.Fail("a count is larger than the record can hold"), 0; });
    }

   private:
    size_t BytesLeft() const { return static_cast<size_t>(end_ - at_); }
    size_t Offset() const { return static_cast<size_t>(at_ - ar_.data_); }
    // `read` at this place by the archive's own code.
    template <typename Read>
    auto ThroughArchive(Read read) -> decltype(read(std::declval<Archive&>())) {
      ar_.offset_ = Offset();
      const auto value = read(ar_);
      at_ = ar_.data_ + ar_.offset_;
      return value;
    }

    Archive& ar_;
    // The next byte, and the end of the record.
    const uint8_t* at_;
    const uint8_t* const end_;
    // Where a text can no longer be read by ReadShortWideText: kShortTextRoom before the end.
    const uint8_t* const shortTextsEnd_;
  };
  using Reader = BasicReader<true>;
  // Reads again, from the same place, a record that a Reader has read through with the same
  // reads in the same order, while the record stays as it was: each field is known to fit, so
  // only its form is looked at.
  using Rereader = BasicReader<false>;

  // The characters of `extent` as UTF-16, at `to`.
  static void CopyCharacters(const TextExtent& extent, char16_t* to) {
    if (extent.wide)
      CopyBytes(to, extent.bytes, 2 * extent.length);
    else
      CopyNarrowCharacters(extent.bytes, extent.length, to);
  }
  std::vector<uint8_t> ReadBlob();
  size_t BytesLeft() const { return size_ - offset_; }

 private:
  // The most bytes a text read by ReadShortWideText takes, and after it a chunk to copy its
  // characters in.
  static constexpr size_t kShortTextRoom = 4 + 2 * (kShortTextLimit - 1) + copy_bytes::kChunkBytes;
  // What every stored text opens with: a length byte of 0xFF, then the UTF-16 marker 0xFFFE.
  static constexpr uint32_t kTextMarker = 0xFFFEFF;
  // The marker and the length of a text of `length` characters.
  static uint8_t* PutTextPrefix(uint8_t* to, size_t length) {
    return length < kShortTextLimit ? PutShortTextPrefix(to, length) : PutLongTextPrefix(to, length);
  }
  // The same for a length below kShortTextLimit: four bytes, the last the length.
  static uint8_t* PutShortTextPrefix(uint8_t* to, size_t length) {
    const uint32_t prefix = kTextMarker | static_cast<uint32_t>(length) << 24;
    std::memcpy(to, &prefix, sizeof prefix);
    return to + sizeof prefix;
  }
  static uint8_t* PutLongTextPrefix(uint8_t* to, size_t length);
  // The next `bytes` bytes (at most 8) as a number. Inline, like the reads above, so that a
  // loop over a record's fields compiles to loads.
  uint64_t Take(int bytes) {
    if (BytesLeft() < static_cast<size_t>(bytes)) Fail("the record ends early");
    uint64_t value = 0;
    std::memcpy(&value, data_ + offset_, static_cast<size_t>(bytes));
    offset_ += static_cast<size_t>(bytes);
    return value;
  }
  // The rest of ReadCount, from its first byte.
  uint32_t TakeCount() {
    const auto count = static_cast<uint32_t>(Take(2));
    return count == 0xFFFF ? static_cast<uint32_t>(Take(4)) : count;
  }
  struct TextLength {
    uint64_t length;
    // Whether the prefix was the UTF-16 marker, which a wide text's own prefix follows.
    bool isMarker;
  };
  TextLength ReadTextLength();
  TextExtent ReadOtherTextExtent();
  // Given by value, so that an extent read in a loop stays in registers.
  static void CopyNarrowCharacters(const uint8_t* bytes, size_t length, char16_t* to);
  // `length` UTF-16 characters from the current offset.
  TextExtent TakeWideText(uint64_t length);
  [[noreturn]] void Fail(const char* what) const;

  bool storing_;
  // Its room is left unset until it is written: every byte of a record is written once, where
  // a fill of zeros first would write it twice (a fifth of the time of storing a large tree).
  WriteBuffer<std::vector<uint8_t, UninitializedAllocator<uint8_t>>> stored_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t offset_ = 0;
};
