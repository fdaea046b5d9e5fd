#include <algorithm>

#include "core/PavixExtension.h"
#include "output/FileLink.h"
#include "output/PageWriter.h"
#include "platform/CopyBytes.h"
#include "platform/TextFormat.h"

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

// An attribute value and the double quote that ends it: a quote inside the value is written
// "&quot;", so that it cannot end it; everything else goes in as it is. Most values hold no
// quote, so the search for them is the vectorised one.
class QuotedValue {
 public:
  explicit QuotedValue(TextView value) : value_(value) {
    for (size_t quote = text::Find(value, kQuote); quote != TextView::npos; quote = text::Find(value, kQuote)) {
      ++quotes_;
      value.remove_prefix(quote + 1);
    }
  }
  size_t size() const { return value_.size() + quotes_ * (kEscapedQuote.size() - 1) + 1; }
  char16_t* WriteTo(char16_t* at) const {
    TextView rest = value_;
    for (size_t quote = 0; quote < quotes_; ++quote) {
      const size_t found = text::Find(rest, kQuote);
      at = std::copy(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(found), at);
      at = std::copy(kEscapedQuote.begin(), kEscapedQuote.end(), at);
      rest.remove_prefix(found + 1);
    }
    CopyBytes(at, rest.data(), sizeof(char16_t) * rest.size());
    at += rest.size();
    *at++ = u'"';
    return at;
  }

 private:
  static constexpr TextView kQuote = u"\"";
  static constexpr TextView kEscapedQuote = u"&quot;";
  TextView value_;
  size_t quotes_ = 0;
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
void WriteLink(PageWriter& html, int number, TextView href, const CMenuItem& item) {
  html.Line(u"<a class=\"button button", number, u"\" href=\"", QuotedValue(href), TargetAttribute(item.m_strTarget),
            u">", item.m_strText, u"</a>");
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
  int number = 0;
  // The page's address of a link to a local file, one buffer for them all.
  Text rewritten;
  for (const CMenuItem& item : m_MenuItems) {
    // Most links lead to the web and go in as they stand; only one to a local file is rewritten.
    TextView href = item.m_strURL;
    if (LinksToLocalFile(href)) {
      rewritten = GetRealURL(href);
      href = rewritten;
    }
    WriteLink(html, ++number, href, item);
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
