/*
 * Checks the byte form of an element record and of menu item lists: that storing gives the
 * expected bytes, that loading restores the values, and that damaged input is refused. Most tests
 * store an element or a list into a byte vector, sometimes edit those bytes by hand, and load them
 * into a second object. The hand edits rest on the same layout: version, id, item count, items,
 * font name, 27 four-byte settings, then the breakpoint map. Loading happens on top of an already
 * constructed element with its own default items and map pair, so what remains from before matters
 * as much as what is read.
 */
#include <gtest/gtest.h>

#include "core/PavixExtension.h"
#include "element/ItemFields.h"
#include "platform/Archive.h"
#include "support/ItemRecords.h"
#include "support/TreeBuilders.h"

namespace {

using Bytes = std::vector<uint8_t>;
using test_records::LoadedItems;
using test_records::StoredItems;
using test_records::StoredRecord;
using test_trees::Item;

void Load(CPavixExtension& extension, const Bytes& bytes) {
  Archive ar(bytes.data(), bytes.size());
  extension.Serialize(ar);
}

// Reads four bytes, lowest first, so 0x65, 0, 0, 0 gives 101. The top byte is widened to unsigned
// before the shift because shifting it as an int could reach the sign bit. The caller must make
// sure that offset + 3 lies inside the vector.
int32_t IntAt(const Bytes& bytes, size_t offset) {
  return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              uint32_t{bytes[offset + 3]} << 24);
}

// Builds the expected stored form by hand: the marker FF FE FF, a one-byte count of UTF-16 units,
// then each unit with its low byte first. "Email" takes 4 + 10 = 14 bytes. It suits only short
// texts, since the count is cut to one byte.
Bytes WideText(const std::u16string& text) {
  Bytes bytes = {0xFF, 0xFE, 0xFF, static_cast<uint8_t>(text.size())};
  for (char16_t c : text) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8)});
  return bytes;
}

// An element with something in every part of the record: nested items, long, non-BMP and
// broken texts, several breakpoint pairs, every setting off its default.
void MakeRich(CPavixExtension& extension) {
  // A new element already holds five items, which would otherwise come before the ones added here
  // and shift the indexes the tests use.
  extension.m_MenuItems.RemoveAll();
  CMenuItem top = Item(u"Top \U0001F600", u"file://C:\\docs\\a.pdf");
  top.m_strTarget = u"_blank";
  top.m_strIcon = u"bell";
  top.m_strTitle = u"Top";
  top.m_bExpanded = 0;
  CMenuItem middle = Item(u"Middle", u"mailto:someone@example.com");
  // 300 characters do not fit a one-byte count, so this text needs the longer length form.
  CMenuItem deep = Item(Text(300, u'd').c_str(), u"page.html#top");
  // A high surrogate followed by "l" forms no pair. It survives a round trip only if the units are
  // kept as they are, without repair.
  deep.m_strTitle = Text(1, char16_t(0xD83D)) + u"lone";
  middle.m_SubItems.Add(deep);
  top.m_SubItems.Add(middle);
  extension.m_MenuItems.Add(top);
  extension.m_MenuItems.Add(Item(u"Second", u"https://example.com/?a=1&b=2"));
  extension.m_strFontName = u"Times New Roman";
  int value = 1;
  // Gives the fifteen integers -1 to -15, so that swapped fields and lost signs both show up.
  for (int* field :
       {&extension.m_nFontSize, &extension.m_nReserved1, &extension.m_nFontStyle, &extension.m_nAnimation,
        &extension.m_nDuration, &extension.m_nEasing, &extension.m_nReserved2, &extension.m_nButtonSize,
        &extension.m_nMainBorderWidth, &extension.m_nBorderWidth, &extension.m_nIconSize, &extension.m_bCloseOnClick,
        &extension.m_nStartAngle, &extension.m_nEndAngle, &extension.m_nRadius})
    *field = -(value++);
  // The counter goes on from 16, so the twelve colours run from 0x102030 to 0x1B3651: all
  // different, and with three different bytes in each.
  for (COLORREF* colour :
       {&extension.m_clrText, &extension.m_clrBackground, &extension.m_clrTextHover, &extension.m_clrBackgroundHover,
        &extension.m_clrBorder, &extension.m_clrBorderHover, &extension.m_clrIcon, &extension.m_clrMainBorder,
        &extension.m_clrMainBackground, &extension.m_clrIconHover, &extension.m_clrMainBorderHover,
        &extension.m_clrMainBackgroundHover})
    *colour = 0x010203u * static_cast<COLORREF>(value++);
  extension.m_nID = 77;
  // Together with the pair "-1" that a new element has, the map now holds three pairs.
  extension.m_BreakpointData.Set(u"768", u"14");
  extension.m_BreakpointData.Set(u"480", u"9|x");
}

TEST(RecordTest, NewElementStores352Bytes) {
  CPavixExtension extension;
  const Bytes bytes = StoredRecord(extension);
  // A fatal check, because the slices below take iterators from both ends of the vector.
  ASSERT_EQ(bytes.size(), 352u);
  // The first 24 bytes are version 101 (4), id 0 (4), item count 5 (2) and the first caption
  // "Email" (14).
  const Bytes head(bytes.begin(), bytes.begin() + 24);
  Bytes expected = {0x65, 0, 0, 0, 0, 0, 0, 0, 0x05, 0};
  const Bytes email = WideText(u"Email");
  expected.insert(expected.end(), email.begin(), email.end());
  EXPECT_EQ(head, expected);
  // The record ends with the map: one pair, "-1" to "10".
  Bytes tail = {0x01, 0x00};
  for (const Bytes& t : {WideText(u"-1"), WideText(u"10")}) tail.insert(tail.end(), t.begin(), t.end());
  EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);
}

TEST(RecordTest, StoresTheSettingsInStreamOrder) {
  CPavixExtension extension;
  extension.m_MenuItems.RemoveAll();
  extension.m_strFontName.clear();
  // Fields 5 to 31, each given its own number.
  SettingsRecord& r = extension;
  // The five arrays are split by pointer type, but read one after another they give the stream
  // order: fields 5 to 7, 8 to 13, 14 to 21, 22 to 27 and 28 to 31. A field moved within them
  // changes the expected layout.
  int32_t* ints[] = {&r.m_nFontSize, &r.m_nReserved1, &r.m_nFontStyle};
  uint32_t* colours1[] = {&r.m_clrText,   &r.m_clrTextHover,  &r.m_clrBackground, &r.m_clrBackgroundHover,
                          &r.m_clrBorder, &r.m_clrBorderHover};
  int32_t* ints2[] = {&r.m_nBorderWidth, &r.m_nButtonSize, &r.m_nAnimation,       &r.m_nDuration,
                      &r.m_nEasing,      &r.m_nReserved2,  &r.m_nMainBorderWidth, &r.m_nIconSize};
  uint32_t* colours2[] = {&r.m_clrIcon,      &r.m_clrMainBorder,      &r.m_clrMainBackground,
                          &r.m_clrIconHover, &r.m_clrMainBorderHover, &r.m_clrMainBackgroundHover};
  int32_t* ints3[] = {&r.m_bCloseOnClick, &r.m_nStartAngle, &r.m_nEndAngle, &r.m_nRadius};
  int32_t next = 5;
  for (auto* f : ints) *f = next++;
  for (auto* f : colours1) *f = static_cast<uint32_t>(next++);
  for (auto* f : ints2) *f = next++;
  for (auto* f : colours2) *f = static_cast<uint32_t>(next++);
  for (auto* f : ints3) *f = next++;
  const Bytes bytes = StoredRecord(extension);
  // Version, id, no items, empty font name, then fields 5 to 31.
  const size_t first = 4 + 4 + 2 + 4;
  for (int32_t field = 5; field <= 31; ++field)
    EXPECT_EQ(IntAt(bytes, first + 4 * static_cast<size_t>(field - 5)), field) << "field " << field;
}

TEST(RecordTest, RoundTripRestoresEverything) {
  CPavixExtension original;
  MakeRich(original);
  const Bytes bytes = StoredRecord(original);

  CPavixExtension loaded;
  Load(loaded, bytes);
  // Equal bytes alone would miss a value that storing drops or alters the same way both times, so
  // selected members are also compared directly below.
  EXPECT_EQ(StoredRecord(loaded), bytes);
  ASSERT_EQ(loaded.m_MenuItems.GetSize(), 2);
  const CMenuItem& deep = loaded.m_MenuItems[0].m_SubItems[0].m_SubItems[0];
  EXPECT_EQ(deep.m_strText, Text(300, u'd'));
  EXPECT_EQ(deep.m_strTitle, Text(1, char16_t(0xD83D)) + u"lone");
  EXPECT_EQ(loaded.m_MenuItems[0].m_strText, u"Top \U0001F600");
  EXPECT_EQ(loaded.m_MenuItems[0].m_bExpanded, 0);
  EXPECT_EQ(loaded.m_nID, 77);
  EXPECT_EQ(loaded.m_clrMainBackgroundHover, original.m_clrMainBackgroundHover);
  EXPECT_EQ(loaded.m_BreakpointData, original.m_BreakpointData);
}

// Covers the three cases of a merge: "-1" is in both maps and takes the record's 12 over the
// default 10, "768" comes only from the record, and "480" is only in the target and stays.
TEST(RecordTest, LoadingMergesTheBreakpointMap) {
  CPavixExtension source;
  source.m_BreakpointData.Set(u"-1", u"12");
  source.m_BreakpointData.Set(u"768", u"14");
  const Bytes bytes = StoredRecord(source);
  CPavixExtension target;
  target.m_BreakpointData.Set(u"480", u"8");
  Load(target, bytes);
  EXPECT_EQ(*target.m_BreakpointData.Find(u"-1"), u"12");
  EXPECT_EQ(*target.m_BreakpointData.Find(u"768"), u"14");
  EXPECT_EQ(*target.m_BreakpointData.Find(u"480"), u"8");
}

TEST(RecordTest, VersionDecidesWhetherTheMapFollows) {
  CPavixExtension source;
  source.m_nRadius = 123;
  source.m_BreakpointData.Set(u"768", u"14");
  Bytes bytes = StoredRecord(source);
  // Without the map, as a version 100 record is written.
  const size_t mapBytes = 2 + 2 * (4 + 4) + (4 + 6) + (4 + 4);
  Bytes old(bytes.begin(), bytes.end() - static_cast<long>(mapBytes));
  // Only the lowest version byte needs changing. Left at 101, the shortened record would make the
  // reader look for a map that is no longer there.
  old[0] = 100;
  CPavixExtension loadedOld;
  Load(loadedOld, old);
  EXPECT_EQ(loadedOld.m_nRadius, 123);
  // With no map read, the target keeps the pair it was constructed with and gains nothing from the
  // source.
  ASSERT_EQ(loadedOld.m_BreakpointData.size(), 1u);
  EXPECT_EQ(*loadedOld.m_BreakpointData.Find(u"-1"), u"10");

  // A newer version reads like 101.
  bytes[0] = 102;
  CPavixExtension loadedNew;
  Load(loadedNew, bytes);
  EXPECT_EQ(*loadedNew.m_BreakpointData.Find(u"768"), u"14");
}

TEST(RecordTest, ReadsEightBitTexts) {
  CPavixExtension source;
  const Bytes wide = StoredRecord(source);
  // The first caption written without the marker, one byte a character.
  Bytes narrow(wide.begin(), wide.begin() + 10);
  narrow.insert(narrow.end(), {0x05, 'E', 'm', 0x80, 'i', 'l'});
  // Skips the 10 bytes already copied and the 14 of the wide "Email". The replacement takes 6
  // bytes, a count and five characters, so everything after it moves up by 8.
  narrow.insert(narrow.end(), wide.begin() + 10 + 14, wide.end());
  CPavixExtension loaded;
  Load(loaded, narrow);
  // Byte 0x80 becomes the euro sign, as in Windows-1252, and not the control character U+0080.
  EXPECT_EQ(loaded.m_MenuItems[0].m_strText, u"Em€il");
  // The last item is still right, which shows that the reader took exactly the narrow text's bytes
  // and that both forms can mix in one record.
  EXPECT_EQ(loaded.m_MenuItems[4].m_strText, u"YouTube");
}

// Every cut of a rich record fails with the archive's error and leaves the element as it was.
TEST(RecordTest, EveryTruncationFailsCleanly) {
  CPavixExtension source;
  MakeRich(source);
  const Bytes bytes = StoredRecord(source);
  CPavixExtension target;
  // Values off their defaults, so that a failed load that reset the element would be noticed as
  // well as one that half filled it.
  target.m_nRadius = 99;
  target.m_BreakpointData.Set(u"1", u"2");
  const Bytes before = StoredRecord(target);
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    const Bytes part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    EXPECT_THROW(Load(target, part), ArchiveEndOfFile) << "cut at " << cut;
    // The same target serves every cut, so the test stops at the first change; otherwise later
    // cuts would be compared with a state that is already spoiled.
    ASSERT_EQ(StoredRecord(target), before) << "cut at " << cut;
  }
}

TEST(RecordTest, RefusesCountsTheRecordCannotHold) {
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"item count", {0x65, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"map count", {}},
  };
  // The map count: a whole record that announces four billion pairs.
  CPavixExtension plain;
  Bytes withHugeMap = StoredRecord(plain);
  // Removes the 18 bytes of the default map, its two-byte count and two texts of 8 bytes each, so
  // that the new count stands exactly where the old one did.
  withHugeMap.resize(withHugeMap.size() - 18);
  withHugeMap.insert(withHugeMap.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});
  cases[1].bytes = withHugeMap;
  for (const Case& c : cases) {
    CPavixExtension target;
    EXPECT_THROW(Load(target, c.bytes), ArchiveEndOfFile) << c.name;
    // The five default items are still there, so the refused record replaced nothing.
    EXPECT_EQ(target.m_MenuItems.GetSize(), 5) << c.name;
  }
}

// Nested counts that each fit the bytes left but together announce far more items than the
// record holds: refused before the items are made.
TEST(RecordTest, RefusesNestedCountsThatTogetherOverflow) {
  const int levels = 2000;
  const uint16_t announced = 1000;
  Bytes bytes = {0x65, 0, 0, 0, 0, 0, 0, 0};
  for (int level = 0; level < levels; ++level) {
    // Each level is a count of 1000, stored as E8 03, and the start of one item, whose nested
    // count is the next level's. Only the first of the 1000 items is ever spelled out.
    bytes.insert(bytes.end(), {static_cast<uint8_t>(announced & 0xFF), static_cast<uint8_t>(announced >> 8)});
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 1, 0, 0, 0});
  }
  // Zero padding lets each count pass on its own: 1000 items at 11 bytes, the size spelled out per
  // level, need 11000 bytes, and 100000 follow even the deepest count. Together the levels
  // announce 2000 * 1000 items, about 22 million bytes, in a record of 122008.
  bytes.resize(bytes.size() + 100000);
  CPavixExtension target;
  EXPECT_THROW(Load(target, bytes), ArchiveEndOfFile);
}

// Texts of every length around the blocks short texts are copied in and the limits of their
// form, from right at the record's end to farther than any short text reaches: each loads with
// its own characters, untouched by its neighbours', and stores back to the same bytes.
TEST(RecordTest, LoadedTextsKeepTheirCharactersAtEveryLengthAndPlace) {
  const size_t lengths[] = {0, 1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 253, 254, 255, 256};
  for (const size_t length : lengths) {
    // The tail is the second item's title, so it sets how many bytes follow the texts under test,
    // from none to 294 characters in steps of 7.
    for (size_t tail = 0; tail < 300; tail += 7) {
      CMenuItemArray items;
      items.SetSize(2);
      // Taken after SetSize, since these pointers lead into the first item itself.
      const auto texts = item_fields::TextsOf(items[0]);
      // Each field gets its own letter, so a character from a neighbouring text cannot pass for
      // the right one.
      for (size_t field = 0; field < texts.size(); ++field)
        *texts[field] = Text(length, static_cast<char16_t>(u'a' + field));
      items[1].m_strTitle = Text(tail, u'z');
      const Bytes bytes = StoredItems(items);
      const auto loaded = LoadedItems<CMenuItemArray>(bytes);
      for (size_t field = 0; field < texts.size(); ++field)
        ASSERT_EQ(*item_fields::TextsOf(loaded[0])[field], Text(length, static_cast<char16_t>(u'a' + field)))
            << "length " << length << ", tail " << tail << ", field " << field;
      ASSERT_EQ(loaded[1].m_strTitle, Text(tail, u'z')) << "length " << length << ", tail " << tail;
      ASSERT_EQ(StoredItems(loaded), bytes) << "length " << length << ", tail " << tail;
    }
  }
}

TEST(RecordTest, ClipboardItemsRoundTripAndRefuseTruncation) {
  CMenuBarItemArray items;
  items.SetSize(2);
  items[0].m_strText = u"one";
  items[0].m_SubItems.SetSize(1);
  items[0].m_SubItems[0].m_strURL = u"deep.html";
  items[1].m_strTarget = u"_top";
  const Bytes bytes = StoredItems(items);
  EXPECT_EQ(StoredItems(LoadedItems<CMenuBarItemArray>(bytes)), bytes);
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    CMenuBarItemArray partial;
    // The archive is told a shorter size over the full buffer, so a read past the cut would find
    // valid bytes and show up as a missing exception.
    Archive short_(bytes.data(), cut);
    EXPECT_THROW(LoadItems(short_, partial), ArchiveEndOfFile) << cut;
  }
}

}  // namespace
