#include "platform/Archive.h"

#include <cstring>

Archive::Archive() : storing_(true) {}

Archive::Archive(const uint8_t* data, size_t size) : storing_(false), data_(data), size_(size) {}

namespace {

// Writes the low `count` bytes of `value`, least significant first; returns the end.
uint8_t* PutLittleEndian(uint8_t* to, uint64_t value, int count) {
  for (int i = 0; i < count; ++i) *to++ = static_cast<uint8_t>(value >> (8 * i));
  return to;
}

}  // namespace

void Archive::WriteInt(int32_t value) { PutInt(Room(sizeof value), value); }

void Archive::WriteCount(uint32_t count) { PutCount(Room(CountBytes(count)), count); }

// Prefix and characters go out in one piece: a record is mostly texts.
void Archive::WriteText(TextView text) { PutText(Room(TextBytes(text.size())), text); }

// The marker, then 0xFF and the length in two bytes, or below 2^32 0xFFFFFF and four bytes.
uint8_t* Archive::PutLongTextPrefix(uint8_t* to, size_t length) {
  to = PutLittleEndian(to, kTextMarker, 3);
  if (length < 0xFFFE) {
    to = PutLittleEndian(to, 0xFF, 1);
    return PutLittleEndian(to, length, 2);
  }
  to = PutLittleEndian(to, 0xFFFFFF, 3);
  return PutLittleEndian(to, length, 4);
}

void Archive::WriteBlob(const std::vector<uint8_t>& blob) {
  WriteCount(static_cast<uint32_t>(blob.size()));
  if (!blob.empty()) std::memcpy(Room(blob.size()), blob.data(), blob.size());
}

void Archive::Fail(const char* what) const {
  throw ArchiveEndOfFile(std::string(what) + " at byte " + std::to_string(offset_) + " of " + std::to_string(size_));
}

// The length prefix: 1 byte; if 0xFF, 2 more; if those are 0xFFFF, 4 more. 0xFFFE in the
// 2-byte part is the UTF-16 marker; in the 4-byte part it is a length like any other.
Archive::TextLength Archive::ReadTextLength() {
  const uint64_t shortLength = Take(1);
  if (shortLength < 0xFF) return {shortLength, false};
  const uint64_t mediumLength = Take(2);
  if (mediumLength < 0xFFFF) return {mediumLength, mediumLength == 0xFFFE};
  return {Take(4), false};
}

Text Archive::ReadText() {
  const TextExtent extent = ReadTextExtent();
  Text result(extent.length, u'\0');
  CopyCharacters(extent, result.data());
  return result;
}

Archive::TextExtent Archive::ReadOtherTextExtent() {
  const TextLength prefix = ReadTextLength();
  if (!prefix.isMarker) {
    const uint64_t length = prefix.length;
    if (length > BytesLeft()) Fail("a text is longer than the record");
    const uint8_t* begin = data_ + offset_;
    offset_ += length;
    return {begin, length, false};
  }
  // A wide text whose second prefix is the marker again reads as that many characters.
  return TakeWideText(ReadTextLength().length);
}

Archive::TextExtent Archive::TakeWideText(uint64_t length) {
  if (length > BytesLeft() / 2) Fail("a text is longer than the record");
  const uint8_t* begin = data_ + offset_;
  offset_ += 2 * length;
  return {begin, length, true};
}

void Archive::CopyNarrowCharacters(const uint8_t* bytes, size_t length, char16_t* to) {
  text::FromWindows1252(std::string_view(reinterpret_cast<const char*>(bytes), length), to);
}

std::vector<uint8_t> Archive::ReadBlob() {
  const uint32_t size = ReadCount();
  RequireRoomFor(size, 1);
  std::vector<uint8_t> blob(data_ + offset_, data_ + offset_ + size);
  offset_ += size;
  return blob;
}
