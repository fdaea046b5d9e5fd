/*
 * Turns menu text into a tree of items and back. One position, shared by reference through the
 * recursion, moves over the text: each call reads one list of siblings, goes a level deeper at an
 * opening parenthesis and leaves the closing one to its caller.
 */
#include "MenuNotation.h"

#include <QStringList>

namespace menu_notation {

namespace {

// Reads a list at `at` up to the closing parenthesis or the end.
void ParseList(const QString& text, qsizetype& at, CMenuItemArray& items) {
  while (at < text.size() && text[at] != u')') {
    QString caption;
    while (at < text.size() && !QStringView(u",()-").contains(text[at])) caption += text[at++];
    CMenuItem item;
    item.m_strText = caption.toStdU16String();
    item.m_strURL = (caption + QStringLiteral(".html")).toStdU16String();
    if (at < text.size() && text[at] == u'-') {
      item.m_bExpanded = 0;
      ++at;
    }
    if (at < text.size() && text[at] == u'(') {
      ++at;
      ParseList(text, at, item.m_SubItems);
      ++at;  // ")"
    }
    items.Add(item);
    if (at < text.size() && text[at] == u',') ++at;
  }
}

}  // namespace

CMenuItemArray Parse(const QString& notation) {
  CMenuItemArray items;
  qsizetype at = 0;
  ParseList(notation, at, items);
  return items;
}

// Parsing and describing do not always give the same text back: "A-,B-(x)" comes out as "A,B-(x)",
// since A has no sub-items to hide.
QString Describe(const CMenuItemArray& items) {
  QStringList parts;
  for (const CMenuItem& item : items) {
    QString part = QString::fromStdU16String(item.m_strText);
    if (!item.m_SubItems.IsEmpty()) {
      if (!item.m_bExpanded) part += u'-';
      part += u'(' + Describe(item.m_SubItems) + u')';
    }
    parts << part;
  }
  return parts.join(u',');
}

}  // namespace menu_notation
