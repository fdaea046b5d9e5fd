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
  // Room for every link's texts and the markup around them, so that a long menu is written
  // without regrowing.
  constexpr size_t kMarkupPerLink = 96;
  size_t characters = 2 * kMarkupPerLink;
  for (const CMenuItem& item : m_MenuItems)
    characters += kMarkupPerLink + item.m_strText.size() + item.m_strURL.size() + item.m_strTarget.size();
  Text html;
  html.reserve(characters);
  AppendLine(html, u"<div id=\"$ID$\">");
  int number = 0;
  // Each link is written piece by piece straight into the markup: a menu may have many items.
  using namespace std::string_view_literals;
  for (const CMenuItem& item : m_MenuItems) {
    html.append(u"<a class=\"button button"sv).append(IntToString(++number)).append(u"\" href=\""sv);
    html.append(GetRealURL(item.m_strURL)).append(u"\""sv);
    if (!item.m_strTarget.empty()) html.append(u" target=\""sv).append(item.m_strTarget).append(u"\""sv);
    html.append(u">"sv).append(item.m_strText).append(u"</a>\r\n"sv);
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
