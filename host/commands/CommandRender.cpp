// One output of one element, byte for byte, for tests and scripts.
#include <iostream>
#include <optional>

#include "core/PavixExtension.h"
#include "host/commands/Commands.h"
#include "host/commands/HostSession.h"

namespace {

struct RenderRequest {
  RECT rect = kDefaultElementRect;
  TextList folders;
  std::optional<int> loadBreakpoint;
  std::string output;
  int breakpointKey = 0;
  std::string recordFile;
};

std::string Utf8(const Text& text) { return text::ToUtf8(text); }

std::string Render(CPavixExtension& element, const RenderRequest& request) {
  if (request.output == "--html") return Utf8(element.GetHtml(u""));
  if (request.output == "--css") return Utf8(element.GetCSS());
  if (request.output == "--script") return Utf8(element.GetDocumentReadyScript());
  if (request.output == "--breakpoint-css") return Utf8(element.GetBreakPointCSS(0, 0, request.breakpointKey, 0));
  if (request.output == "--record") {
    const std::vector<uint8_t> bytes = StoreRecord(element);
    return std::string(bytes.begin(), bytes.end());
  }
  // --urls
  const int count = element.GetURLCount();
  std::string out = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) out += Utf8(element.GetURL(i)) + "\n";
  return out;
}

// Fills `request` from the words; returns the problem, empty when they make a whole request.
std::string ParseRequest(const Arguments& arguments, RenderRequest& request) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (word == "--rect" || word == "--folder" || word == "--load-breakpoint" || word == "--breakpoint-css") {
      if (!hasValue) return word + " needs a value";
      const std::string& value = arguments[++i];
      int key = 0;
      if (word == "--rect" && !ParseRect(value, request.rect)) return "--rect needs L,T,R,B";
      if (word == "--folder") request.folders.push_back(text::FromUtf8OrWindows1252(value));
      if ((word == "--load-breakpoint" || word == "--breakpoint-css") && !ParseInt(value, key))
        return word + " needs an integer key";
      if (word == "--load-breakpoint") request.loadBreakpoint = key;
      if (word == "--breakpoint-css") {
        if (!request.output.empty()) return "choose one output";
        request.output = word;
        request.breakpointKey = key;
      }
    } else if (word == "--html" || word == "--css" || word == "--script" || word == "--record" || word == "--urls") {
      if (!request.output.empty()) return "choose one output";
      request.output = word;
    } else if (word.size() > 1 && word[0] == '-' && word != "-") {
      return "unknown option " + word;
    } else {
      if (!request.recordFile.empty()) return "one record file only";
      request.recordFile = word;
    }
  }
  if (request.output.empty()) return "choose an output";
  if (request.recordFile.empty()) return "name the record file, or - for the defaults";
  return {};
}

}  // namespace

int RunRender(const HostOptions& options, const Arguments& arguments) {
  RenderRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("render", problem);

  const std::optional<std::string> recordFile =
      request.recordFile == "-" ? std::nullopt : std::optional<std::string>(request.recordFile);
  auto loaded = LoadElementOrReport(options, recordFile, request.rect, request.folders);
  if (!loaded) return 1;
  CPavixExtension& element = *loaded->element;
  if (request.loadBreakpoint) element.LoadBreakpointData(*request.loadBreakpoint, 0);
  const std::string out = Render(element, request);
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return std::cout.flush() ? 0 : 1;
}
