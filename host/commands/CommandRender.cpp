// One output of one element, byte for byte, for tests and scripts.
#include <iostream>
#include <optional>

#include "core/PavixExtension.h"
#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/module/ElementRecord.h"

namespace {

// `output` holds the chosen option as typed, such as "--css", and Render compares against that
// spelling. `breakpointKey` matters only with --breakpoint-css; `loadBreakpoint` is separate and
// is applied before whichever output is chosen.
struct RenderRequest {
  RECT rect = kDefaultElementRect;
  TextList folders;
  std::optional<int> loadBreakpoint;
  std::string output;
  int breakpointKey = 0;
  std::string recordFile;
};

std::string Utf8(const Text& text) { return text::ToUtf8(text); }

// The last case has no test of its own, because ParseRequest lets through only the output options
// it lists. A new output needs a branch here as well, or it would print the URLs.
std::string Render(CPavixExtension& element, const RenderRequest& request) {
  if (request.output == "--html") return Utf8(element.GetHtml(u""));
  if (request.output == "--css") return Utf8(element.GetCSS());
  if (request.output == "--script") return Utf8(element.GetDocumentReadyScript());
  if (request.output == "--breakpoint-css") return Utf8(element.GetBreakPointCSS(0, 0, request.breakpointKey, 0));
  if (request.output == "--record") {
    const std::vector<uint8_t> bytes = RecordBytes(element);
    // A record is binary and may hold zero bytes; the string carries them by its size, not by a
    // terminator.
    return std::string(bytes.begin(), bytes.end());
  }
  // --urls
  const int count = element.GetURLCount();
  // The count comes first, then one URL a line: two URLs "a" and "b" give "2", "a", "b".
  std::string out = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) out += Utf8(element.GetURL(i)) + "\n";
  return out;
}

// Fills `request` from the words; returns the problem, empty when they make a whole request.
std::string ParseRequest(const Arguments& arguments, RenderRequest& request) {
  std::string problem;
  const auto line = CommandLine::Read(arguments,
                                      {{"--rect", "L,T,R,B"},
                                       {"--folder", "an entry"},
                                       {"--load-breakpoint", "an integer key"},
                                       {"--breakpoint-css", "an integer key"},
                                       {"--html", ""},
                                       {"--css", ""},
                                       {"--script", ""},
                                       {"--record", ""},
                                       {"--urls", ""}},
                                      problem);
  if (!line) return problem;
  if (const std::string* rect = line->Value("--rect")) {
    if (!ParseRect(*rect, request.rect)) return "--rect needs L,T,R,B";
    if (std::string problem = RectProblem(request.rect); !problem.empty()) return problem;
  }
  for (const std::string& folder : line->Values("--folder"))
    request.folders.push_back(text::FromUtf8OrWindows1252(folder));
  int key = 0;
  if (const std::string* value = line->Value("--load-breakpoint")) {
    if (!ParseInt(*value, key)) return "--load-breakpoint needs an integer key";
    request.loadBreakpoint = key;
  }
  // The three options that set the element up are skipped, so whatever remains is an output. The
  // first fills `output` and a second finds it filled: --html with --css is refused.
  for (const auto& [option, value] : line->Options()) {
    if (option == "--rect" || option == "--folder" || option == "--load-breakpoint") continue;
    if (!request.output.empty()) return "choose one output";
    request.output = option;
    if (option == "--breakpoint-css" && !ParseInt(value, request.breakpointKey))
      return "--breakpoint-css needs an integer key";
  }
  if (request.output.empty()) return "choose an output";
  if (std::string count = line->OperandsProblem({"the record file (or - for the defaults)"}, 1); !count.empty())
    return count;
  // OperandsProblem has just confirmed the single operand, which makes index 0 valid.
  request.recordFile = line->Operands()[0];
  return {};
}

}  // namespace

int RunRender(const HostOptions& options, const Arguments& arguments) {
  RenderRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("render", problem);

  // "-" becomes no file at all, so the element keeps the state it was created with.
  const std::optional<std::string> recordFile =
      request.recordFile == "-" ? std::nullopt : std::optional<std::string>(request.recordFile);
  auto loaded = LoadElementOrReport(options, recordFile, request.rect, request.folders);
  if (!loaded) return 1;
  CPavixExtension& element = *loaded->element;
  // This comes after the record is loaded and before Render, so the output is taken from the
  // element with that breakpoint's data loaded.
  if (request.loadBreakpoint) element.LoadBreakpointData(*request.loadBreakpoint, 0);
  const std::string out = Render(element, request);
  // Written by size, with nothing added, to keep the output byte for byte. The flush brings out a
  // late write error, such as a full disk, while the exit code can still tell of it.
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return std::cout.flush() ? 0 : 1;
}
