#include "core/PavixExtension.h"
#include "output/Format.h"
#include "output/PageText.h"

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

}  // namespace

// The container, one link per top-level item (sub-items have no button) and the trigger.
// Captions, URLs and targets go in as the designer wrote them: HTML in a caption is meant.
Text CPavixExtension::GetHtml(const char16_t*) {
  Text html;
  AppendLine(html, u"<div id=\"$ID$\">");
  int number = 0;
  for (const CMenuItem& item : m_MenuItems) {
    Text link = u"<a class=\"button button" + IntToString(++number) + u"\" href=\"" + GetRealURL(item.m_strURL) + u"\"";
    if (!item.m_strTarget.empty()) link += u" target=\"" + item.m_strTarget + u"\"";
    AppendLine(html, link + u">" + item.m_strText + u"</a>");
  }
  AppendLine(html, u"<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>");
  AppendLine(html, u"</div>");
  return html;
}

Text CPavixExtension::GetDocumentReadyScript() {
  Text script;
  for (const char16_t* line : kToggleLines) AppendLine(script, line);
  if (m_bCloseOnClick)
    for (const char16_t* line : kCloseOnClickLines) AppendLine(script, line);
  return script;
}

void CPavixExtension::IncludeResource(TextList& resources) { AddUnique(resources, u"jquery-1.12.4.min.js"); }

void CPavixExtension::IncludeFonts(TextList& fonts) { AddUnique(fonts, m_strFontName); }
