#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Counts below 0xFFFF take two bytes, low byte first. 0xFFFF announces the long form, so that
// count itself already needs six bytes: the marker, then four bytes of value.
TEST(ArchiveTest, WritesCountsInTheirWidths) {
  struct Case {
    uint32_t count;
    Bytes expected;
  } cases[] = {
      {0, {0x00, 0x00}},
      {5, {0x05, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) {
    Archive ar;
    ar.WriteCount(c.count);
    const Bytes bytes = ar.TakeBytes();
    EXPECT_EQ(bytes, c.expected) << c.count;
    Archive in(bytes.data(), bytes.size());
    EXPECT_EQ(in.ReadCount(), c.count);
    EXPECT_EQ(in.BytesLeft(), 0u);
  }
}

// After the marker FF FE FF the length takes one byte up to 254. From 255 on, an FF precedes a
// two-byte length, so 300 (0x012C) is FF 2C 01. From 0xFFFE on, a further FF FF precedes four
// bytes, so 70000 (0x11170) ends in 70 11 01 00.
TEST(ArchiveTest, WritesTextLengthsInTheirWidths) {
  struct Case {
    size_t length;
    Bytes prefix;
  } cases[] = {
      {0, {0xFF, 0xFE, 0xFF, 0x00}},
      {5, {0xFF, 0xFE, 0xFF, 0x05}},
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
      {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
      {70000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
  };
  for (const Case& c : cases) {
    const Text original(c.length, u'x');
    Archive ar;
    ar.WriteText(original);
    const Bytes bytes = ar.TakeBytes();
    // Each character takes two bytes. This check is an ASSERT because the next line slices the
    // prefix off and would run past the end of a shorter result.
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.length) << c.length;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.length;
    Archive in(bytes.data(), bytes.size());
    EXPECT_EQ(in.ReadText(), original) << c.length;
    EXPECT_EQ(in.BytesLeft(), 0u);
  }
}

TEST(ArchiveTest, ReadsEightBitTextInTheHostCodePage) {
  // The first text has the one-byte length 4, and its 0x80 must become the euro sign, as in
  // Windows-1252; Latin-1 has a control character there. In the second, FF leads to the two-byte
  // length 3.
  const Bytes bytes = {0x04, 'E', 0x80, 'u', 0xE9, 0xFF, 0x03, 0x00, 'a', 'b', 'c'};
  Archive in(bytes.data(), bytes.size());
  EXPECT_EQ(in.ReadText(), u"E€ué");
  // A long 8-bit text has the two-byte length and no marker.
  EXPECT_EQ(in.ReadText(), u"abc");
}

// The UTF-16 marker 0xFFFE is one only in the two-byte part of a length: in the four-byte part,
// as an 8-bit text of 65 534 characters has it, it is a length like its neighbours.
TEST(ArchiveTest, ReadsLongEightBitTextsOfEveryLengthAroundTheMarker) {
  for (const uint32_t length : {0xFFFDu, 0xFFFEu, 0xFFFFu, 0x10000u}) {
    Bytes bytes = {0xFF};
    if (length < 0xFFFE) {
      bytes.insert(bytes.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)});
    } else {
      bytes.insert(bytes.end(), {0xFF, 0xFF});
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
    }
    bytes.insert(bytes.end(), length, 'a');
    Archive in(bytes.data(), bytes.size());
    EXPECT_EQ(in.ReadText(), Text(length, u'a')) << length;
    EXPECT_EQ(in.BytesLeft(), 0u) << length;
  }
}

// The low surrogate comes first and the high one last, so neither has a partner. A detour through
// a strict Unicode conversion would replace them.
TEST(ArchiveTest, KeepsUnpairedSurrogates) {
  const Text odd = Text(1, char16_t(0xDC01)) + u"a" + Text(1, char16_t(0xD800));
  Archive ar;
  ar.WriteText(odd);
  Archive in(ar.Bytes().data(), ar.Bytes().size());
  EXPECT_EQ(in.ReadText(), odd);
}

TEST(ArchiveTest, ReadsIntsLittleEndianAndSigned) {
  const Bytes bytes = {0x65, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  Archive in(bytes.data(), bytes.size());
  EXPECT_EQ(in.ReadInt(), 101);
  EXPECT_EQ(in.ReadInt(), -1);
}

TEST(ArchiveTest, RaisesEndOfFileForEveryShortRead) {
  struct Case {
    const char* name;
    Bytes bytes;
    void (*read)(Archive&);
  } cases[] = {
      {"int", {0x01, 0x02, 0x03}, [](Archive& a) { a.ReadInt(); }},
      {"count", {0x01}, [](Archive& a) { a.ReadCount(); }},
      {"long count", {0xFF, 0xFF, 0x01}, [](Archive& a) { a.ReadCount(); }},
      {"text marker", {0xFF, 0xFE}, [](Archive& a) { a.ReadText(); }},
      {"text characters", {0xFF, 0xFE, 0xFF, 0x02, 'a', 0}, [](Archive& a) { a.ReadText(); }},
      // Four gigacharacters announced in a handful of bytes: refused before anything is allocated.
      {"hostile length",
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0},
       [](Archive& a) { a.ReadText(); }},
      {"hostile 8-bit length", {0xFF, 0xFD, 0xFF, 'a'}, [](Archive& a) { a.ReadText(); }},
  };
  for (const Case& c : cases) {
    Archive in(c.bytes.data(), c.bytes.size());
    EXPECT_THROW(c.read(in), ArchiveEndOfFile) << c.name;
  }
}

// Two records of 11 bytes fill the 22 exactly and are accepted; three would need 33. The count
// 2^40 would become 0 if cut to 32 bits, and then pass.
TEST(ArchiveTest, RefusesRoomForMoreRecordsThanBytesLeft) {
  const Bytes bytes(22);
  Archive in(bytes.data(), bytes.size());
  EXPECT_NO_THROW(in.RequireRoomFor(2, 11));
  EXPECT_THROW(in.RequireRoomFor(3, 11), ArchiveEndOfFile);
  EXPECT_THROW(in.RequireRoomFor(uint64_t{1} << 40, 1), ArchiveEndOfFile);
}

}  // namespace

// A writer hands its fields on in order whatever their sizes: after bytes the archive stored
// itself, into room reserved or grown as it goes, where growing moves what was written. The
// spare bytes after each room, written over here, must never reach the record, nor any byte of
// the room the buffer leaves unset.
TEST(ArchiveTest, WriterHandsOnEveryFieldInOrder) {
  // The sizes lie on and beside 64 and 4096, with an empty field and some far larger ones among
  // them.
  const std::vector<size_t> sizes = {1, 63, 64, 65, 3, 4095, 4096, 4097, 0, 10000, 2, 70000, 1, 31};
  for (const size_t before : {0, 1, 13, 64}) {
    for (const bool reserve : {false, true}) {
      Archive ar;
      if (reserve) ar.Reserve(before + 3 * 89000 + 4);
      Bytes expected(before, 0xAB);
      if (before > 0) std::memset(ar.Room(before), 0xAB, before);
      Archive::Writer writer(ar);
      uint8_t* to = writer.Start();
      uint8_t next = 0;
      for (int round = 0; round < 3; ++round) {
        for (const size_t size : sizes) {
          // Room may move the buffer, so only the pointer it returns is valid from here on; the
          // one passed in marks the end of what is written so far.
          to = writer.Room(to, size);
          std::memset(to + size, 0xEE, Archive::kSpareBytes);
          for (size_t i = 0; i < size; ++i, ++next) expected.push_back(to[i] = next);
          to += size;
        }
      }
      // Tells the archive where the fields end, so that WriteInt appends right behind them. Its -1
      // adds the four FF bytes expected below.
      writer.MovedTo(to);
      ar.WriteInt(-1);
      expected.insert(expected.end(), 4, 0xFF);
      ASSERT_EQ(ar.TakeBytes(), expected) << "before " << before << ", reserve " << reserve;
    }
  }
}
