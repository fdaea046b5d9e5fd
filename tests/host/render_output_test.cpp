/*
 * Runs the render command as a separate process on a saved element record and checks its standard
 * output against text built from the same element class in this process. The fixture writes the
 * record before each test. The parameterized cases compute the expected text by loading that
 * record here, while the two single tests compare with literal text, so they also notice a change
 * that alters both sides alike.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "host/commands/CommandSupport.h"
#include "host/module/ElementRecord.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The page outputs of `spokewise render`, byte for byte as the element returns them.
class RenderOutput : public testing::Test {
 protected:
  void SetUp() override {
    CPavixExtension element;
    element.m_MenuItems[0].m_strURL = u"file:///home/me/docs/Report.PDF";
    element.m_BreakpointData.Set(u"768", u"14");
    element.m_bCloseOnClick = 1;
    const std::vector<uint8_t> bytes = RecordBytes(element);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test starts the program on it.
    std::ofstream(Record(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::string Record() const { return (base_ / "element.rec").string(); }

  // Puts the module option and the command name in front, so callers pass only the render options
  // and then the record path.
  static ProgramResult Render(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--module", SPOKEWISE_MODULE, "render"});
    return RunProgram(SPOKEWISE_PROGRAM, arguments);
  }

  // What the element itself returns, the same set-up done in this process.
  static std::string Expected(const std::function<Text(CPavixExtension&)>& output, const RECT& rect,
                              const TextList& folders, const std::vector<uint8_t>& record) {
    CPavixExtension element;
    element.Move(&rect);
    element.SetPublishFolders(folders);
    // An empty record skips the load and leaves the element as constructed, apart from the
    // rectangle and folders set above.
    if (!record.empty()) LoadRecordOrReport(element, record, "expected");
    return text::ToUtf8(output(element));
  }

  TemporaryFolder folder_{"spokewise-render"};
  // Initialized from folder_, so it must stay declared after it.
  const fs::path base_ = folder_.Path();
};

// States one set-up twice: options for the program, rect and folders for the element here. Both
// must change together; "--rect 10,20,110,80" pairs with {10, 20, 110, 80}. A case without --rect
// has to name the rectangle the command uses by default, 72 by 72.
struct OutputCase {
  const char* name;
  std::vector<std::string> options;
  RECT rect;
  TextList folders;
  std::function<Text(CPavixExtension&)> output;
};

class RenderOutputs : public RenderOutput, public testing::WithParamInterface<OutputCase> {};

TEST_P(RenderOutputs, PrintsWhatTheElementReturns) {
  const OutputCase& c = GetParam();
  std::vector<std::string> arguments = c.options;
  arguments.push_back(Record());
  const ProgramResult result = Render(arguments);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::ifstream in(Record(), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(result.out, Expected(c.output, c.rect, c.folders, record));
  // Equality alone would also hold for two empty outputs or for bare newlines on both sides.
  EXPECT_NE(result.out.find("\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderOutputs,
                         testing::Values(OutputCase{"HtmlWithFolders",
                                                    {"--folder", "txt|notes", "--folder", "pdf|docs", "--html"},
                                                    {0, 0, 72, 72},
                                                    {u"txt|notes", u"pdf|docs"},
                                                    [](CPavixExtension& e) { return e.GetHtml(u""); }},
                                         OutputCase{"CssOnARect",
                                                    {"--rect", "10,20,110,80", "--css"},
                                                    {10, 20, 110, 80},
                                                    {},
                                                    [](CPavixExtension& e) { return e.GetCSS(); }},
                                         OutputCase{"Script",
                                                    {"--script"},
                                                    {0, 0, 72, 72},
                                                    {},
                                                    [](CPavixExtension& e) { return e.GetDocumentReadyScript(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderOutput, HtmlRewritesTheLocalFileByTheFolderEntry) {
  const ProgramResult result = Render({"--folder", "pdf|docs", "--html", Record()});
  EXPECT_NE(result.out.find("<a class=\"button button1\" href=\"./docs/Report.PDF\">Email</a>\r\n"), std::string::npos)
      << result.out;
}

TEST_F(RenderOutput, BreakpointCssUsesTheKeyAndTheLoadedLayout) {
  // SetUp recorded 14 for the key 768, which comes out as 19px; 480 has no entry and gets the
  // current size, 13px.
  EXPECT_EQ(Render({"--breakpoint-css", "768", Record()}).out, "#$ID$ .button\r\n{\r\n   font-size: 19px;\r\n}\r\n");
  EXPECT_EQ(Render({"--breakpoint-css", "480", Record()}).out, "#$ID$ .button\r\n{\r\n   font-size: 13px;\r\n}\r\n");
  // Loading the layout makes its size the current one, which unrecorded layouts fall back to.
  EXPECT_EQ(Render({"--load-breakpoint", "768", "--breakpoint-css", "480", Record()}).out,
            "#$ID$ .button\r\n{\r\n   font-size: 19px;\r\n}\r\n");
  // With "-" in place of the record path, SetUp's entry for 768 does not apply, so the same key
  // gives 13px.
  EXPECT_EQ(Render({"--breakpoint-css", "768", "-"}).out, "#$ID$ .button\r\n{\r\n   font-size: 13px;\r\n}\r\n");
}

}  // namespace
