// The element as the design view draws it, into a PNG file.
#include <QImage>
#include <QPainter>
#include <QString>
#include <iostream>
#include <optional>

#include "core/PavixExtension.h"
#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/commands/PngFile.h"
#include "host/commands/QtRuntime.h"
#include "platform/qt/PainterDeviceContext.h"

namespace {

// Keeps the image to a size a design view could show.
constexpr int kLargestSide = 4096;

struct PreviewRequest {
  RECT rect = kDefaultElementRect;
  std::optional<std::string> recordFile;
  std::string outFile;
};

// Fills `request` from the words; returns the problem, empty when they make a whole request.
std::string ParseRequest(const Arguments& arguments, PreviewRequest& request) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{"--rect", "L,T,R,B"}, {"--record", "a file"}}, problem);
  if (!line) return problem;
  if (const std::string* rect = line->Value("--rect"); rect && !ParseRect(*rect, request.rect))
    return "--rect needs L,T,R,B";
  if (std::string problem = RectProblem(request.rect); !problem.empty()) return problem;
  if (const std::string* record = line->Value("--record")) request.recordFile = *record;
  if (std::string count = line->OperandsProblem({"the image file to write"}, 1); !count.empty()) return count;
  request.outFile = line->Operands()[0];
  const RECT& rect = request.rect;
  // The image runs from the origin to the rectangle's right and bottom edges.
  if (rect.right < 1 || rect.bottom < 1 || rect.right > kLargestSide || rect.bottom > kLargestSide)
    return "--rect needs R and B from 1 to " + std::to_string(kLargestSide);
  return {};
}

// Draws with the element's Draw into a white image just large enough for the rectangle.
QImage DrawElement(CPavixExtension& element, const RECT& rect) {
  QImage image(rect.right, rect.bottom, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterDeviceContext dc(painter);
  element.Draw(&dc, &rect);
  return image;
}

}  // namespace

int RunPreview(const HostOptions& options, const Arguments& arguments) {
  PreviewRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("preview", problem);

  auto loaded = LoadElementOrReport(options, request.recordFile, request.rect);
  if (!loaded) return 1;
  CPavixExtension& element = *loaded->element;

  const OffscreenGui gui;
  return SavePngOrReport(DrawElement(element, request.rect), request.outFile) ? 0 : 1;
}
