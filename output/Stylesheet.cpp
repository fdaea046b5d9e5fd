#include "output/Stylesheet.h"

#include "output/Format.h"
#include "output/StylesheetBlocks.h"

namespace {

// The family goes into the stylesheet unquoted, so a character that could end the declaration,
// the block or the page's <style> is dropped; no real font name holds one, so theirs stay as
// they are.
Text FamilyForCss(TextView name) {
  const auto ends_something = [](char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || TextView(u";{}<>\"\\").find(c) != TextView::npos;
  };
  Text family;
  for (char16_t c : name)
    if (!ends_something(c)) family += c;
  return family;
}

void WriteContainer(CssWriter& css, int size) {
  css.Open(u"#$ID$");
  css.Declare(u"top", u"0");
  css.Declare(u"left", u"0");
  css.Declare(u"position", u"relative");
  css.Declare(u"display", u"block");
  css.Declare(u"width", size, u"px");
  css.Declare(u"height", size, u"px");
  css.Declare(u"background-color", u"transparent");
  css.Declare(u"border-radius", u"50%");
  css.Declare(u"z-index", u"20");
  css.Close();
}

// Closed, every button lies in the centre of the square, under the trigger.
void WriteButtons(CssWriter& css, const ElementData& element, int size) {
  const int diameter = element.m_nButtonSize;
  const int offset = stylesheet::ClosedButtonOffset(element, size);
  const bool bold = element.m_nFontStyle >= 2;
  const bool italic = element.m_nFontStyle == 1 || element.m_nFontStyle == 3;
  css.Open(u"#$ID$ .button");
  css.Declare(u"width", diameter, u"px");
  css.Declare(u"height", diameter, u"px");
  css.Declare(u"background-color", ColorToHex(element.m_clrBackground));
  css.Declare(u"border", element.m_nBorderWidth, u"px solid ", ColorToHex(element.m_clrBorder));
  css.Declare(u"color", ColorToHex(element.m_clrText));
  css.Declare(u"border-radius", u"50%");
  css.Declare(u"position", u"absolute");
  css.Declare(u"text-align", u"center");
  css.Declare(u"font-family", FamilyForCss(element.m_strFontName));
  css.Declare(u"font-size", PointsToPixels(element.m_nFontSize), u"px");
  css.Declare(u"font-weight", bold ? u"bold" : u"normal");
  css.Declare(u"font-style", italic ? u"italic" : u"normal");
  css.Declare(u"line-height", diameter, u"px");
  css.Declare(u"text-decoration", u"none");
  css.Declare(u"top", offset, u"px");
  css.Declare(u"left", offset, u"px");
  css.Declare(u"z-index", u"19");
  stylesheet::DeclareClosedButtons(css, element.m_nAnimation);
  css.Close();
}

struct ColorPair {
  COLORREF normal;
  COLORREF hover;
};

// A hover block exists only when the mouse changes one of the three colours; it then declares
// all three.
void WriteHover(CssWriter& css, TextView selector, ColorPair background, ColorPair border, ColorPair text) {
  const auto changes = [](ColorPair pair) { return pair.normal != pair.hover; };
  if (!changes(background) && !changes(border) && !changes(text)) return;
  css.Open(selector);
  css.Declare(u"background-color", ColorToHex(background.hover));
  css.Declare(u"border-color", ColorToHex(border.hover));
  css.Declare(u"color", ColorToHex(text.hover));
  css.Close();
}

// The trigger covers the whole square and stacks above the closed buttons.
void WriteTrigger(CssWriter& css, const ElementData& element, int size) {
  css.Open(u"#$ID$ .menu-trigger");
  css.Declare(u"width", size, u"px");
  css.Declare(u"height", size, u"px");
  css.Declare(u"background-color", ColorToHex(element.m_clrMainBackground));
  css.Declare(u"border-radius", u"50%");
  css.Declare(u"position", u"absolute");
  css.Declare(u"z-index", u"21");
  css.Declare(u"border", element.m_nMainBorderWidth, u"px solid ", ColorToHex(element.m_clrMainBorder));
  css.Declare(u"color", ColorToHex(element.m_clrIcon));
  css.Line(u"text-align :center;");
  css.Declare(u"cursor", u"pointer");
  css.Close();
}

// A glyph class for the trigger; the markup does not use it, designers' own pages may.
void WriteTriggerGlyph(CssWriter& css, const ElementData& element, int size) {
  css.Open(u"#$ID$ .radialmenu-icon");
  css.Declare(u"font-size", element.m_nIconSize, u"px");
  css.Declare(u"line-height", size - 2 * element.m_nMainBorderWidth, u"px");
  css.Declare(u"width", element.m_nIconSize, u"px");
  css.Close();
}

}  // namespace

namespace stylesheet {

int SquareSide(const RECT& rect) { return rect.Width() >= rect.Height() ? rect.Height() : rect.Width(); }

int ClosedButtonOffset(const ElementData& element, int side) { return (side - element.m_nButtonSize) / 2; }

}  // namespace stylesheet

Text MenuCss(const ElementData& element) {
  const int size = stylesheet::SquareSide(element.m_rect);
  CssWriter css;
  // The fixed blocks take about 4 000 characters, each item's two blocks about 300.
  constexpr size_t kFixedCharacters = 4096;
  constexpr size_t kCharactersPerItem = 384;
  css.Reserve(kFixedCharacters + kCharactersPerItem * static_cast<size_t>(element.m_MenuItems.GetSize()));
  WriteContainer(css, size);
  WriteButtons(css, element, size);
  WriteHover(css, u"#$ID$ .button:hover", {element.m_clrBackground, element.m_clrBackgroundHover},
             {element.m_clrBorder, element.m_clrBorderHover}, {element.m_clrText, element.m_clrTextHover});
  stylesheet::WriteTransitions(css, element);
  WriteTrigger(css, element, size);
  WriteHover(css, u"#$ID$ .menu-trigger:hover", {element.m_clrMainBackground, element.m_clrMainBackgroundHover},
             {element.m_clrMainBorder, element.m_clrMainBorderHover}, {element.m_clrIcon, element.m_clrIconHover});
  stylesheet::WriteTriggerIcon(css, element, size);
  stylesheet::WriteOpenPlacements(css, element);
  WriteTriggerGlyph(css, element, size);
  return css.Take();
}
