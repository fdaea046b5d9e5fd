#include "platform/Archive.h"

#include <bit>
#include <cstring>

Archive::Archive() : storing_(true) {}

Archive::Archive(const uint8_t* data, size_t size) : storing_(false), data_(data), size_(size) {}

// Characters are copied as they lie in memory, which is the record's own order.
static_assert(std::endian::native == std::endian::little, "records are little-endian, like every host");

namespace {

// Writes the low `count` bytes of `value`, least significant first; returns the end.
uint8_t* PutLittleEndian(uint8_t* to, uint64_t value, int count) {
  for (int i = 0; i < count; ++i) *to++ = static_cast<uint8_t>(value >> (8 * i));
  return to;
}

}  // namespace

void Archive::Put(uint64_t value, int bytes) {
  PutLittleEndian(stored_.Room(static_cast<size_t>(bytes)), value, bytes);
}

void Archive::WriteInt(int32_t value) { Put(static_cast<uint32_t>(value), 4); }

void Archive::WriteCount(uint32_t count) {
  if (count < 0xFFFF) {
    Put(count, 2);
  } else {
    Put(0xFFFF, 2);
    Put(count, 4);
  }
}

// Prefix and characters go out in one piece: a record is mostly texts.
void Archive::WriteText(TextView text) {
  const uint64_t length = text.size();
  uint8_t* to = stored_.Room(TextBytes(length));
  to = PutLittleEndian(to, 0xFFFEFF, 3);
  if (length < 0xFF) {
    to = PutLittleEndian(to, length, 1);
  } else if (length < 0xFFFE) {
    to = PutLittleEndian(to, 0xFF, 1);
    to = PutLittleEndian(to, length, 2);
  } else {
    to = PutLittleEndian(to, 0xFFFFFF, 3);
    to = PutLittleEndian(to, length, 4);
  }
  if (length > 0) std::memcpy(to, text.data(), 2 * length);
}

void Archive::WriteBlob(const std::vector<uint8_t>& blob) {
  WriteCount(static_cast<uint32_t>(blob.size()));
  if (!blob.empty()) std::memcpy(stored_.Room(blob.size()), blob.data(), blob.size());
}

void Archive::Fail(const char* what) const {
  throw ArchiveEndOfFile(std::string(what) + " at byte " + std::to_string(offset_) + " of " +
                         std::to_string(size_));
}

uint64_t Archive::Take(int bytes) {
  if (BytesLeft() < static_cast<size_t>(bytes)) Fail("the record ends early");
  uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= uint64_t{data_[offset_ + i]} << (8 * i);
  offset_ += bytes;
  return value;
}

int32_t Archive::ReadInt() { return static_cast<int32_t>(static_cast<uint32_t>(Take(4))); }

uint32_t Archive::ReadCount() {
  const auto count = static_cast<uint32_t>(Take(2));
  return count == 0xFFFF ? static_cast<uint32_t>(Take(4)) : count;
}

// The length prefix: 1 byte; if 0xFF, 2 more; if those are 0xFFFF, 4 more. 0xFFFE in the
// 2-byte part is the UTF-16 marker, returned as is for the caller to recognise.
uint64_t Archive::ReadTextLength() {
  const uint64_t shortLength = Take(1);
  if (shortLength < 0xFF) return shortLength;
  const uint64_t mediumLength = Take(2);
  if (mediumLength == 0xFFFE) return 0xFFFE;
  if (mediumLength < 0xFFFF) return mediumLength;
  return Take(4);
}

Text Archive::ReadText() {
  const TextExtent extent = ReadTextExtent();
  Text result(extent.length, u'\0');
  CopyCharacters(extent, result.data());
  return result;
}

Archive::TextExtent Archive::ReadOtherTextExtent() {
  uint64_t length = ReadTextLength();
  if (length != 0xFFFE) {
    if (length > BytesLeft()) Fail("a text is longer than the record");
    const uint8_t* begin = data_ + offset_;
    offset_ += length;
    return {begin, length, false};
  }
  // A wide text whose second prefix is the marker again reads as that many characters.
  return TakeWideText(ReadTextLength());
}

Archive::TextExtent Archive::TakeWideText(uint64_t length) {
  if (length > BytesLeft() / 2) Fail("a text is longer than the record");
  const uint8_t* begin = data_ + offset_;
  offset_ += 2 * length;
  return {begin, length, true};
}

void Archive::CopyCharacters(const TextExtent& extent, char16_t* to) {
  if (extent.wide) {
    if (extent.length > 0) std::memcpy(to, extent.bytes, 2 * extent.length);
  } else {
    text::FromWindows1252(std::string_view(reinterpret_cast<const char*>(extent.bytes), extent.length), to);
  }
}

std::vector<uint8_t> Archive::ReadBlob() {
  const uint32_t size = ReadCount();
  RequireRoomFor(size, 1);
  std::vector<uint8_t> blob(data_ + offset_, data_ + offset_ + size);
  offset_ += size;
  return blob;
}
