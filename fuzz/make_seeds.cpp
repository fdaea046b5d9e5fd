// make_seeds OUTDIR: writes a small seed corpus for every fuzzer into OUTDIR/NAME/, one file per
// seed, each made by the code it exercises so that the seeds follow the formats.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>

#include "FuzzCheck.h"
#include "host/project/Project.h"
#include "support/TreeBuilders.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& folder, const char* name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A text as older records hold it: a one-byte length and one byte per character.
void AppendNarrowText(Bytes& bytes, std::string_view text) {
  bytes.push_back(static_cast<uint8_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void AppendInt(Bytes& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Version 100, one item, every text in the 8-bit form, no breakpoint map.
Bytes NarrowVersion100Record() {
  Bytes bytes;
  AppendInt(bytes, 100);
  AppendInt(bytes, 3);
  bytes.insert(bytes.end(), {1, 0});
  for (std::string_view text : {"Caf\xE9", "page.html", "_self", "", "Caf\xE9"}) AppendNarrowText(bytes, text);
  AppendInt(bytes, 1);
  bytes.insert(bytes.end(), {0, 0});
  AppendNarrowText(bytes, "Arial");
  for (int field = 5; field <= 31; ++field) AppendInt(bytes, field);
  return bytes;
}

struct NamedRecord {
  const char* name;
  Bytes bytes;
};

// Records with something in every part: the defaults, a nested tree with links of every kind,
// breakpoint pairs and settings off their defaults, a deep chain, no items, an old 8-bit record.
std::vector<NamedRecord> SeedRecords() {
  std::vector<NamedRecord> records;
  CPavixExtension element;
  records.push_back({"default", StoredRecord(element)});
  test_trees::FillSmallTree(element.m_MenuItems);
  element.m_MenuItems[0].m_strURL = u"file:///home/me/docs/report.pdf";
  element.m_MenuItems[0].m_strTitle = Text(300, u'w');
  element.m_MenuItems[1].m_strURL = u"smartlink://Home";
  element.m_MenuItems[1].m_strTarget = u"_blank";
  element.m_BreakpointData.Set(u"768", u"14");
  element.m_BreakpointData.Set(u"480", u"9|x");
  element.m_nAnimation = 3;
  element.m_nEasing = 2;
  element.m_bCloseOnClick = 1;
  element.m_nStartAngle = 90;
  element.m_nEndAngle = 180;
  records.push_back({"nested", StoredRecord(element)});
  test_trees::FillChain(element.m_MenuItems, 40);
  records.push_back({"chain", StoredRecord(element)});
  element.m_MenuItems.RemoveAll();
  records.push_back({"no-items", StoredRecord(element)});
  records.push_back({"narrow-version-100", NarrowVersion100Record()});
  return records;
}

void WriteRecordSeeds(const fs::path& folder) {
  for (const auto& [name, bytes] : SeedRecords()) Write(folder, name, bytes);
}

// Each seed record on a page: a rectangle and a breakpoint key before the record.
void WriteOutputsSeeds(const fs::path& folder) {
  const std::vector<int32_t> pages[] = {{0, 0, 72, 72, -1}, {20, 40, 320, 240, 768}, {50, 50, 10, 10, 480}};
  int page = 0;
  for (const std::vector<int32_t>& prefix : pages) {
    for (const auto& [name, record] : SeedRecords()) {
      Bytes bytes;
      for (int32_t value : prefix) AppendInt(bytes, value);
      bytes.insert(bytes.end(), record.begin(), record.end());
      Write(folder, (std::string(name) + "-on-page-" + std::to_string(page)).c_str(), bytes);
    }
    ++page;
  }
}

CMenuBarItem BarItem(const char16_t* text, const char16_t* url) {
  CMenuBarItem item;
  item.m_strText = item.m_strTitle = text;
  item.m_strURL = url;
  return item;
}

void WriteClipboardSeeds(const fs::path& folder) {
  CMenuBarItemArray items;
  Write(folder, "empty", StoredItems(items));
  for (const char16_t* caption : {u"Email", u"Facebook", u"Instagram", u"Twitter", u"YouTube"})
    items.Add(BarItem(caption, u""));
  Write(folder, "captions", StoredItems(items));
  CMenuBarItem nested = BarItem(u"Docs", u"file:///home/me/docs/a.pdf");
  nested.m_SubItems.Add(BarItem(u"Mail", u"mailto:someone@example.com"));
  nested.m_SubItems[0].m_SubItems.Add(BarItem(Text(300, u'd').c_str(), u"page.html#top"));
  items.Add(nested);
  Write(folder, "nested", StoredItems(items));
}

void WriteSiteSeeds(const fs::path& folder) {
  const std::pair<const char*, std::string_view> seeds[] = {
      {"site",
       "<?xml version=\"1.0\"?>\r\n<site>\r\n  <folder name=\"Docs\">\r\n"
       "    <page name=\"Intro\" url=\"intro.html\"></page>\r\n  </folder>\r\n"
       "  <page name=\"Home\" url=\"index.html\" current_page=\"true\">\r\n"
       "    <bookmark name=\"top\"/>\r\n  </page>\r\n</site>\r\n"},
      {"comment-and-odd-closing", "<site><page name=\"A\"/><!-- a comment --><page name=\"B\"></folder></site>"},
      {"unquoted-and-open", "<site><page a=\"1\" b=2 c=\"3\" name = \"My Page\" url=\"x"},
  };
  for (const auto& [name, text] : seeds) Write(folder, name, Bytes(text.begin(), text.end()));
}

// Projects of one and of several pages, with links to files in the project's folder (relative
// to it, as the publish fuzzer's working folder), to a link, outside it and to a folder.
void WriteProjectSeeds(const fs::path& folder) {
  CPavixExtension linking;
  const char16_t* links[] = {u"file://a.pdf", u"file://docs/b.pdf", u"file://link.pdf", u"file:///etc/passwd",
                             u"file://../private/secret.txt"};
  for (size_t index = 0; index < std::size(links); ++index) linking.m_MenuItems[index].m_strURL = links[index];
  Project project;
  project.folders = {u"Docs"};
  project.publishFolders = {u"pdf|docs", u"txt|../out"};
  project.pages.push_back({u"Home",
                           u"index.html",
                           {{1, {RECT{240, 240, 312, 312}, RECT{100, 100, 172, 172}}, StoredRecord(linking)}},
                           u"",
                           {{u"top", {0, 0}}}});
  Write(folder, "linked-files", EncodeProject(project));
  for (const auto& [name, record] : SeedRecords())
    project.pages.push_back(
        {u"Page", Text(u"page-") + text::FromAscii(name) + u".html", {{2, RECT{0, 0, 72, 72}, record}}, u"Docs"});
  project.pages.push_back({u"Empty", u"empty.htm", {}});
  Write(folder, "several-pages", EncodeProject(project));
}

// Texts with every mark Markdown has, raw HTML and links of every kind.
void WriteMarkdownSeeds(const fs::path& folder) {
  const std::pair<const char*, std::string> seeds[] = {
      {"marks", "# Title\n\nSome *text*, **bold**, `code`, ~~gone~~.\n\n> quoted\n\n- a\n  1. b\n\n```\nx\n```\n"},
      {"links",
       "[a](./about.html#team) [b](smartlink://next) <https://example.org> ![p](pic.png \"t\")\n\n[r]\n\n"
       "[r]: javascript:alert(1)\n"},
      {"raw-html", "<script>alert(1)</script>\n\n<div onclick=x>y</div> <img src=x onerror=y> &#0; &amp;\n"},
      {"table", "| a | b |\n|:--|--:|\n| c | d |\n"},
  };
  for (const auto& [name, markdown] : seeds) Write(folder, name, Bytes(markdown.begin(), markdown.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds OUTDIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  WriteRecordSeeds(out / "record_fuzzer");
  WriteClipboardSeeds(out / "clipboard_fuzzer");
  WriteSiteSeeds(out / "site_fuzzer");
  WriteOutputsSeeds(out / "outputs_fuzzer");
  WriteProjectSeeds(out / "project_fuzzer");
  WriteProjectSeeds(out / "publish_fuzzer");
  WriteMarkdownSeeds(out / "markdown_fuzzer");
  return 0;
}
