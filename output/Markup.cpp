#include <algorithm>

#include "core/PavixExtension.h"
#include "output/DecimalCounter.h"
#include "output/FileLink.h"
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
      : QuotedValue(value, text::HoldsNone<kQuote>(value) ? 0 : static_cast<size_t>(std::ranges::count(value, kQuote))) {}
  // A value its caller has found to hold no quote.
  static QuotedValue WithoutQuotes(TextView value) { return QuotedValue(value, 0); }

  size_t size() const { return value_.size() + quotes_ * (kEscapedQuote.size() - 1) + 1; }
  char16_t* WriteTo(char16_t* at) const {
    if (quotes_ == 0) {
      CopyBytes(at, value_.data(), sizeof(char16_t) * value_.size());
      at += value_.size();
    } else {
      for (const char16_t c : value_) {
        if (c == kQuote) at = std::copy(kEscapedQuote.begin(), kEscapedQuote.end(), at);
        else *at++ = c;
      }
    }
    *at++ = kQuote;
    return at;
  }

 private:
  QuotedValue(TextView value, size_t quotes) : value_(value), quotes_(quotes) {}

  static constexpr TextView kEscapedQuote = u"&quot;";
  TextView value_;
  size_t quotes_;
};

// ` target="VALUE"`, or nothing for an empty target.
class TargetAttribute {
 public:
  explicit TargetAttribute(TextView target) : empty_(target.empty()), value_(target) {}
  size_t size() const { return empty_ ? 0 : kName.size() + value_.size(); }
  char16_t* WriteTo(char16_t* at) const {
    return empty_ ? at : value_.WriteTo(std::copy(kName.begin(), kName.end(), at));
  }

 private:
  static constexpr TextView kName = u" target=\"";
  bool empty_;
  QuotedValue value_;
};

// The link of button `number`, leading to `href`, in one write.
void WriteLink(PageWriter& html, const DecimalCounter& number, const QuotedValue& href, const CMenuItem& item) {
  html.Line(u"<a class=\"button button", number.View(), u"\" href=\"", href, TargetAttribute(item.m_strTarget), u">",
            item.m_strText, u"</a>");
}

}  // namespace

// The container, one link per top-level item (sub-items have no button) and the trigger.
// Captions go in as the designer wrote them: HTML in a caption is meant. URLs and targets too,
// but for their double quotes.
Text CPavixExtension::GetHtml(const char16_t*) {
  // Room for links of a usual length, so that a long menu is mostly written without regrowing;
  // the writer grows the text for longer ones.
  constexpr size_t kCharactersPerLink = 128;
  PageWriter html;
  html.Reserve(kCharactersPerLink * (static_cast<size_t>(m_MenuItems.GetSize()) + 1));
  html.Line(u"<div id=\"$ID$\">");
  DecimalCounter number;
  // The page's address of a link to a local file, one buffer for them all.
  Text rewritten;
  const auto published = [&](TextView url) {
    if (!LinksToLocalFile(url)) return url;
    rewritten = GetRealURL(url);
    return TextView(rewritten);
  };
  for (const CMenuItem& item : m_MenuItems) {
    number.CountOn();
    const TextView url = item.m_strURL;
    // Most URLs go in as they stand, which one look for a quote and for the marker's first
    // character tells; only the others are searched for both.
    const QuotedValue href = text::HoldsNone<kQuote, kFileMarker[0]>(url) ? QuotedValue::WithoutQuotes(url)
                                                                           : QuotedValue(published(url));
    WriteLink(html, number, href, item);
  }
  html.Line(u"<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>");
  html.Line(u"</div>");
  return html.Take();
}

Text CPavixExtension::GetDocumentReadyScript() {
  PageWriter script;
  for (const char16_t* line : kToggleLines) script.Line(line);
  if (m_bCloseOnClick)
    for (const char16_t* line : kCloseOnClickLines) script.Line(line);
  return script.Take();
}

void CPavixExtension::IncludeResource(TextList& resources) { AddUnique(resources, u"jquery-1.12.4.min.js"); }

void CPavixExtension::IncludeFonts(TextList& fonts) { AddUnique(fonts, m_strFontName); }
