#include "output/Markup.h"

#include <algorithm>

#include "output/DecimalCounter.h"
#include "output/FileLink.h"
#include "output/LinkedFiles.h"
#include "output/PageWriter.h"
#include "platform/CopyBytes.h"
#include "platform/TextFormat.h"
#include "platform/TextScan.h"

namespace {

// A click anywhere in the element opens or closes the menu: "open" toggles on every button and
// on the icon.
constexpr const char16_t* kToggleLines[] = {
    u"   $('#$ID$').on('click', function() ",
    u"   {",
    u"      $(this).find('.button').toggleClass('open');",
    u"      $(this).find('.menu-icon').toggleClass('open');",
    u"   });",
};

// Following a link (one whose href is not "#") closes the whole menu, buttons and icon, once:
// the click stops there, before the element's own handler would toggle the buttons open again.
constexpr const char16_t* kCloseOnClickLines[] = {
    u"   $(\"#$ID$ a\").click(function(event)",
    u"   {",
    u"       if ($(this).attr('href') != '#') ",
    u"       {",
    u"          $('#$ID$').find('.button, .menu-icon').removeClass('open');",
    u"          event.stopPropagation();",
    u"       }",
    u"   });",
};

constexpr char16_t kQuote = u'"';

// An attribute value and the double quote that ends it: a quote inside the value is written
// "&quot;", so that it cannot end it; everything else goes in as it is.
class QuotedValue {
 public:
  // Most values hold no quote, which a look in blocks tells; only the others have theirs counted.
  explicit QuotedValue(TextView value)
      : value_(value),
        quotes_(text::HoldsNone<kQuote>(value) ? 0 : static_cast<size_t>(std::ranges::count(value, kQuote))) {}

  bool empty() const { return value_.empty(); }
  size_t size() const { return value_.size() + quotes_ * (kEscapedQuote.size() - 1) + 1; }
  char16_t* WriteTo(char16_t* at) const {
    if (quotes_ == 0) {
      CopyBytes(at, value_.data(), sizeof(char16_t) * value_.size());
      at += value_.size();
    } else {
      for (const char16_t c : value_) {
        if (c == kQuote)
          at = std::copy(kEscapedQuote.begin(), kEscapedQuote.end(), at);
        else
          *at++ = c;
      }
    }
    *at++ = kQuote;
    return at;
  }

 private:
  static constexpr TextView kEscapedQuote = u"&quot;";
  TextView value_;
  size_t quotes_;
};

// An attribute value as it stands and the double quote that ends it, for a value that holds none
// of `Unwritten` (a quote at least): copying it tells, and WriteTo gives null where it holds one,
// for the caller to write the value as a QuotedValue instead.
template <char16_t... Unwritten>
class PlainValue {
 public:
  explicit PlainValue(TextView value) : value_(value) {}

  bool empty() const { return value_.empty(); }
  size_t size() const { return value_.size() + 1; }
  char16_t* WriteTo(char16_t* at) const {
    if (!text::CopyHoldingNone<Unwritten...>(value_, at)) return nullptr;
    at += value_.size();
    *at++ = kQuote;
    return at;
  }

 private:
  TextView value_;
};

// ` target="VALUE"`, or nothing for an empty target; the value a QuotedValue or a PlainValue.
template <typename Value>
class TargetAttribute {
 public:
  explicit TargetAttribute(TextView target) : value_(target) {}
  size_t size() const { return value_.empty() ? 0 : kName.size() + value_.size(); }
  char16_t* WriteTo(char16_t* at) const {
    return value_.empty() ? at : value_.WriteTo(std::copy(kName.begin(), kName.end(), at));
  }

 private:
  static constexpr TextView kName = u" target=\"";
  Value value_;
};

// The link of button `number`, leading to `href`, in one write; false where a value could not
// be written as it stands (see PlainValue), with nothing written.
template <typename Href, typename Target>
bool WriteLink(PageWriter& html, const DecimalCounter& number, const Href& href, const TargetAttribute<Target>& target,
               TextView caption) {
  return html.TryLine(u"<a class=\"button button", number, u"\" href=\"", href, target, u">", caption, u"</a>");
}

// The link of button `number` the exact way, leading to `href`: for the few links whose URL or
// target holds a quote, or whose URL may lead to a local file. Out of line, so that the usual
// way keeps its values at hand.
[[gnu::noinline]] void WriteExactLink(PageWriter& html, const DecimalCounter& number, TextView href,
                                      const CMenuItem& item) {
  WriteLink(html, number, QuotedValue(href), TargetAttribute<QuotedValue>(item.m_strTarget), item.m_strText);
}

}  // namespace

// The container, one link per top-level item (sub-items have no button) and the trigger.
// Captions go in as the designer wrote them: HTML in a caption is meant. URLs and targets too,
// but for their double quotes.
Text MenuHtml(ElementData& element) {
  // Room for links of a usual length, so that a long menu is mostly written without regrowing;
  // the writer grows the text for longer ones.
  constexpr size_t kCharactersPerLink = 128;
  PageWriter html;
  html.Reserve(kCharactersPerLink * (static_cast<size_t>(element.m_MenuItems.GetSize()) + 1));
  html.Line(u"<div id=\"$ID$\">");
  DecimalCounter number;
  // The page's address of a link to a local file, one buffer for them all.
  Text rewritten;
  const auto published = [&](TextView url) {
    if (!LinksToLocalFile(url)) return url;
    rewritten = RealURL(element, url);
    return TextView(rewritten);
  };
  for (const CMenuItem& item : element.m_MenuItems) {
    number.CountOn();
    const TextView url = item.m_strURL;
    // Most URLs and targets go in as they stand, which copying them tells, with one look for a
    // quote and for the marker's first character; only the others are written again, over the
    // try, the exact way.
    const PlainValue<kQuote, kFileMarker[0]> href(url);
    const TargetAttribute<PlainValue<kQuote>> target(item.m_strTarget);
    if (!WriteLink(html, number, href, target, item.m_strText)) [[unlikely]]
      WriteExactLink(html, number, published(url), item);
  }
  html.Line(u"<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>");
  html.Line(u"</div>");
  return html.Take();
}

Text ToggleScript(const ElementData& element) {
  PageWriter script;
  for (const char16_t* line : kToggleLines) script.Line(line);
  if (element.m_bCloseOnClick)
    for (const char16_t* line : kCloseOnClickLines) script.Line(line);
  return script.Take();
}

void AddScriptLibrary(TextList& resources) { AddUnique(resources, u"jquery-1.12.4.min.js"); }

void AddFont(const ElementData& element, TextList& fonts) { AddUnique(fonts, element.m_strFontName); }
