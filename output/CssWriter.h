#pragma once

#include "output/PageWriter.h"
#include "platform/Text.h"

// The conventions every text the element writes for the page follows: each line ends with
// CR LF; a stylesheet is a row of rule blocks, each a selector line, a line holding only "{",
// the declarations indented by three blanks, and a line holding only "}".
//
// A selector or a value is given as pieces, as PageWriter takes them, and written as it stands.
class CssWriter {
 public:
  // Room for `characters` more, so that a long stylesheet is written without regrowing.
  void Reserve(size_t characters) { page_.Reserve(characters); }
  // The selector line (trailing blanks included) and "{".
  template <typename... Pieces>
  void Open(const Pieces&... selector) {
    page_.Write(selector..., u"\r\n{\r\n");
  }
  // One declaration line, written as it stands after the indent.
  void Line(TextView declaration) { page_.Line(u"   ", declaration); }
  // "property: value;".
  template <typename Property, typename... Pieces>
  void Declare(const Property& property, const Pieces&... value) {
    DeclarePrefixed(u"   ", property, value...);
  }
  // The "-webkit-" form, then the standard one: the item buttons' transforms and transitions.
  template <typename Property, typename... Pieces>
  void DeclareWithWebkit(const Property& property, const Pieces&... value) {
    DeclareWebkitThenStandard(property, PageWriter::Piece(value)...);
  }
  // The "-webkit-", "-ms-" and standard forms: the trigger icon's transforms.
  template <typename Property, typename... Pieces>
  void DeclareWithWebkitAndMs(const Property& property, const Pieces&... value) {
    DeclareWebkitMsThenStandard(property, PageWriter::Piece(value)...);
  }
  // "}".
  void Close() { page_.Write(u"}\r\n"); }

  Text Take() { return page_.Take(); }

 private:
  // The forms of one declaration share its value, each integer in it formatted once.
  template <typename Property, typename... Pieces>
  void DeclareWebkitThenStandard(const Property& property, const Pieces&... value) {
    DeclarePrefixed(u"   -webkit-", property, value...);
    Declare(property, value...);
  }
  template <typename Property, typename... Pieces>
  void DeclareWebkitMsThenStandard(const Property& property, const Pieces&... value) {
    DeclarePrefixed(u"   -webkit-", property, value...);
    DeclarePrefixed(u"   -ms-", property, value...);
    Declare(property, value...);
  }

  // The indent and any prefix, then "property: value;".
  template <size_t N, typename Property, typename... Pieces>
  void DeclarePrefixed(const char16_t (&indentAndPrefix)[N], const Property& property, const Pieces&... value) {
    page_.Write(indentAndPrefix, property, u": ", value..., u";\r\n");
  }

  PageWriter page_;
};
