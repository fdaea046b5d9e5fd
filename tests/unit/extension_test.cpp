/*
 * Checks the state an element keeps outside its generated page: the default menu, the font size
 * per layout, the plain setters and getters, the publish folders and the rectangle. The layout
 * tests follow one path, in which loading a layout makes it the current one and storing writes
 * m_nFontSize under it. The last test covers the copying of module texts into a buffer of the
 * caller's.
 */
#include <gtest/gtest.h>

#include "core/ModuleText.h"
#include "core/PavixExtension.h"

namespace {

TEST(ExtensionTest, NewElementHasTheDefaultMenu) {
  CPavixExtension extension;
  const Text captions[] = {u"Email", u"Facebook", u"Instagram", u"Twitter", u"YouTube"};
  ASSERT_EQ(extension.m_MenuItems.GetSize(), 5);
  for (int i = 0; i < 5; ++i) {
    const CMenuItem& item = extension.m_MenuItems[i];
    EXPECT_EQ(item.m_strText, captions[i]);
    EXPECT_TRUE(item.m_strURL.empty() && item.m_strTarget.empty() && item.m_strIcon.empty() && item.m_strTitle.empty());
    EXPECT_EQ(item.m_bExpanded, 1);
    EXPECT_TRUE(item.m_SubItems.IsEmpty());
  }
  // No default item has an address, so the count does not leave out items whose address is empty.
  EXPECT_EQ(extension.GetURLCount(), 5);
  EXPECT_EQ(extension.m_nCurrentBreakpoint, -1);
  ASSERT_EQ(extension.m_BreakpointData.size(), 1u);
  EXPECT_EQ(*extension.m_BreakpointData.Find(u"-1"), u"10");
}

// The constructor has already added five items, so a second call makes ten. Plain values are
// overwritten instead, so a caller that wants a fresh menu must empty the list first.
TEST(ExtensionTest, SetDefaultsAppendsWithoutEmptying) {
  CPavixExtension extension;
  extension.m_nButtonSize = 5;
  extension.m_nID = 9;
  extension.SetDefaults();
  EXPECT_EQ(extension.m_MenuItems.GetSize(), 10);
  EXPECT_EQ(extension.m_nButtonSize, 72);
  EXPECT_EQ(extension.m_nID, 0);
}

TEST(ExtensionTest, BreakpointStoreKeepsTheFontSizePerLayout) {
  CPavixExtension extension;
  // 768 has no entry yet: the size stays as it is, and only the current breakpoint changes.
  extension.LoadBreakpointData(768, 0);
  EXPECT_EQ(extension.m_nFontSize, 10);
  EXPECT_EQ(extension.m_nCurrentBreakpoint, 768);
  // What confirming the property sheet with a new size does.
  extension.m_nFontSize = 14;
  extension.StoreBreakpointData();
  EXPECT_EQ(*extension.m_BreakpointData.Find(u"768"), u"14");
  extension.LoadBreakpointData(-1, 0);
  EXPECT_EQ(extension.m_nFontSize, 10);
  extension.LoadBreakpointData(768, 0);
  EXPECT_EQ(extension.m_nFontSize, 14);
  // A layout without an entry keeps the size of the one before.
  extension.LoadBreakpointData(480, 0);
  EXPECT_EQ(extension.m_nFontSize, 14);
}

TEST(ExtensionTest, BreakpointValuesReadTheirFirstField) {
  struct Case {
    Text value;
    int fontSize;
  } cases[] = {{u"0", 0}, {u"big", 0}, {u"12|more", 12}, {u" 9", 9}, {u"-3", -3}};
  // A recorded "0" or "big" loads as 0 and does not keep the earlier size, unlike a layout with no
  // entry. The 7 passed as second argument turns up in none of the results.
  for (const Case& c : cases) {
    CPavixExtension extension;
    extension.m_BreakpointData.Set(u"1024", c.value);
    extension.LoadBreakpointData(1024, 7);
    EXPECT_EQ(extension.m_nFontSize, c.fontSize) << text::ToUtf8(c.value);
  }
}

// The names and folders set here do not show in the getters, which still return empty texts. The
// ID is the exception: it is kept in m_nID.
TEST(ExtensionTest, ConstantAnswersDoNotChange) {
  CPavixExtension extension;
  const char16_t name[] = u"anything";
  extension.SetUniqueName(name);
  extension.SetAssetFileName(3, name);
  extension.SetRootFolder(name);
  extension.SetSharedFolder(name);
  extension.SetStyleSheet(name);
  extension.SetID(42);
  EXPECT_EQ(extension.GetVersion(), 10);
  EXPECT_EQ(extension.UseDIV(), 1);
  EXPECT_EQ(extension.IncludePngFix(), 0);
  int width = 0, height = 0;
  extension.GetMinimumSize(width, height);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  for (const Text& empty :
       {extension.GetHeaderHtml(), extension.GetBkColor(), extension.GetUniqueName(), extension.GetAssetFileName(3),
        extension.GetTheme(), extension.GetBkImage(), extension.GetStartofPageHTML(), extension.GetBeginOfBodyHTML(),
        extension.GetEndOfBodyHTML()})
    EXPECT_TRUE(empty.empty());
  EXPECT_EQ(extension.GetAssetCount(), 0);
  EXPECT_EQ(extension.GetDisplayMode(), 0);
  EXPECT_EQ(extension.m_nID, 42);
}

TEST(ExtensionTest, SetPublishFoldersKeepsOnlyTheLastList) {
  CPavixExtension extension;
  extension.SetPublishFolders({u"pdf|docs", u"zip|files"});
  extension.SetPublishFolders({u"jpg|images"});
  EXPECT_EQ(extension.m_PublishFolders, (TextList{u"jpg|images"}));
}

TEST(ExtensionTest, MoveCopiesTheRectangle) {
  CPavixExtension extension;
  const RECT rect{1, 2, 101, 62};
  extension.Move(&rect);
  EXPECT_EQ(extension.m_rect, rect);
}

TEST(ModuleTextTest, CopiesIntoTheCallersBufferWithinItsCapacity) {
  // The result is the text's length when it fits with its terminator, otherwise the capacity.
  // Capacities 9 and 10 both return 9, but only 10 holds all of "Spokewise", so a caller detects a
  // cut text by a result equal to the capacity.
  struct Case {
    unsigned capacity;
    Text written;
    int result;
  } cases[] = {
      {0, u"", 0}, {1, u"", 1}, {4, u"Spo", 4}, {9, u"Spokewis", 9}, {10, u"Spokewise", 9}, {64, u"Spokewise", 9},
  };
  for (const Case& c : cases) {
    char16_t buffer[64];
    // The filler makes each untouched place visible, so the checks below can tell where writing
    // stopped.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(module_text::CopyToBuffer(module_text::kToolbarText, buffer, c.capacity), c.result) << c.capacity;
    // With no room at all, not even a terminator may be written, so the buffer cannot be read as a
    // text here.
    if (c.capacity == 0) {
      EXPECT_EQ(buffer[0], u'#');
    } else {
      EXPECT_EQ(Text(buffer), c.written) << c.capacity;
      EXPECT_EQ(buffer[c.written.size() + 1], u'#') << "nothing is written past the terminator";
    }
  }
  char16_t description[64];
  EXPECT_EQ(module_text::CopyToBuffer(module_text::kDescription, description, 64), 34);
  EXPECT_EQ(Text(description), u"An animated radial menu with text.");
}

}  // namespace
