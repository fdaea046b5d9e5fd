#include "core/PavixExtension.h"
#include "output/FileLink.h"
#include "output/PageWriter.h"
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

// An attribute value between double quotes: a quote inside it is written "&quot;", so that it
// cannot end the value; everything else goes in as it is.
void WriteQuotedValue(PageWriter& html, TextView value) {
  for (size_t quote = value.find(u'"'); quote != TextView::npos; quote = value.find(u'"')) {
    html.Write(value.substr(0, quote), u"&quot;");
    value.remove_prefix(quote + 1);
  }
  html.Write(value, u"\"");
}

// The link of button `number`, leading to `href`.
void WriteLink(PageWriter& html, int number, TextView href, const CMenuItem& item) {
  html.Write(u"<a class=\"button button", number, u"\" href=\"");
  WriteQuotedValue(html, href);
  if (!item.m_strTarget.empty()) {
    html.Write(u" target=\"");
    WriteQuotedValue(html, item.m_strTarget);
  }
  html.Line(u">", item.m_strText, u"</a>");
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
