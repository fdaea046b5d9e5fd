#include "platform/Archive.h"

Archive::Archive() : storing_(true) {}

Archive::Archive(const uint8_t* data, size_t size) : storing_(false), data_(data), size_(size) {}

void Archive::Put(uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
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

void Archive::WriteText(TextView text) {
  Put(0xFF, 1);
  Put(0xFFFE, 2);
  const uint64_t length = text.size();
  if (length < 0xFF) {
    Put(length, 1);
  } else if (length < 0xFFFE) {
    Put(0xFF, 1);
    Put(length, 2);
  } else {
    Put(0xFF, 1);
    Put(0xFFFF, 2);
    Put(length, 4);
  }
  bytes_.reserve(bytes_.size() + 2 * text.size());
  for (char16_t c : text) Put(c, 2);
}

void Archive::WriteBlob(const std::vector<uint8_t>& blob) {
  WriteCount(static_cast<uint32_t>(blob.size()));
  bytes_.insert(bytes_.end(), blob.begin(), blob.end());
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
  uint64_t length = ReadTextLength();
  const bool wide = length == 0xFFFE;
  if (wide) length = ReadTextLength();
  // A wide text whose second prefix is the marker again reads as that many characters.
  const size_t unit = wide ? 2 : 1;
  if (length > BytesLeft() / unit) Fail("a text is longer than the record");
  const uint8_t* begin = data_ + offset_;
  offset_ += length * unit;
  if (!wide) return text::FromWindows1252(std::string_view(reinterpret_cast<const char*>(begin), length));
  Text result(length, u'\0');
  for (size_t i = 0; i < length; ++i)
    result[i] = static_cast<char16_t>(begin[2 * i] | (begin[2 * i + 1] << 8));
  return result;
}

std::vector<uint8_t> Archive::ReadBlob() {
  const uint32_t size = ReadCount();
  RequireRoomFor(size, 1);
  std::vector<uint8_t> blob(data_ + offset_, data_ + offset_ + size);
  offset_ += size;
  return blob;
}

void Archive::RequireRoomFor(uint64_t count, size_t minimumBytes) const {
  if (count > BytesLeft() / minimumBytes) Fail("a count is larger than the record can hold");
}
