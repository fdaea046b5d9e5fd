// Any bytes as an element on a page: its rectangle (four little-endian ints), a breakpoint key
// (one more), then its record. Whatever loads yields every output the host asks for at publish
// time and a drawing, and asking twice gives the same texts: outputs change nothing.
#include <cstring>

#include "FuzzCheck.h"

namespace {

// Accepts every drawing call; the sanitizers watch what Draw computes on the way.
class NullDeviceContext : public DeviceContext {
 public:
  Pen SelectPen(const Pen&) override { return {}; }
  Brush SelectBrush(const Brush&) override { return {}; }
  void Ellipse(const RECT&) override {}
  void FillSolidRect(const RECT&, COLORREF) override {}
};

int32_t TakeInt(const uint8_t*& data) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= uint32_t{*data++} << (8 * i);
  return static_cast<int32_t>(value);
}

struct Outputs {
  Text html, css, script, breakpointCss;
  TextList resources, fonts, urls;
  bool operator==(const Outputs&) const = default;
};

Outputs AllOutputs(CPavixExtension& element, int breakpoint) {
  Outputs out{element.GetHtml(u""),
              element.GetCSS(),
              element.GetDocumentReadyScript(),
              element.GetBreakPointCSS(0, 0, breakpoint, 0),
              {},
              {},
              {}};
  element.IncludeResource(out.resources);
  element.IncludeFonts(out.fonts);
  for (int i = 0, count = element.GetURLCount(); i < count; ++i) out.urls.push_back(element.GetURL(i));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kPrefixBytes = 5 * 4;
  if (size < kPrefixBytes) return 0;
  RECT rect;
  rect.left = TakeInt(data);
  rect.top = TakeInt(data);
  rect.right = TakeInt(data);
  rect.bottom = TakeInt(data);
  const int breakpoint = TakeInt(data);

  CPavixExtension element;
  element.Move(&rect);
  element.SetPublishFolders({u"pdf|docs", u"zip|downloads\\files", u"html|"});
  Archive record(data, size - kPrefixBytes);
  try {
    element.Serialize(record);
  } catch (const ArchiveEndOfFile&) {
    return 0;
  }
  element.LoadBreakpointData(breakpoint, 0);
  NullDeviceContext dc;
  element.Draw(&dc, &rect);
  const Outputs first = AllOutputs(element, breakpoint);
  FuzzRequire(AllOutputs(element, breakpoint) == first, "asking again gives the same outputs");
  return 0;
}
