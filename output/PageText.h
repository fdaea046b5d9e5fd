#pragma once

#include <utility>

#include "platform/Text.h"

// The conventions every text the element writes for the page follows: each line ends with
// CR LF; a stylesheet is a row of rule blocks, each a selector line, a line holding only "{",
// the declarations indented by three blanks, and a line holding only "}".

// Appends `line` and its line end.
void AppendLine(Text& out, TextView line);

class CssWriter {
 public:
  // The selector line (taken as it stands, trailing blanks included) and "{".
  void Open(TextView selector);
  // One declaration line, written as it stands after the indent.
  void Line(TextView declaration);
  // "property: value;".
  void Declare(TextView property, TextView value);
  // The "-webkit-" form, then the standard one: the item buttons' transforms and transitions.
  void DeclareWithWebkit(TextView property, TextView value);
  // The "-webkit-", "-ms-" and standard forms: the trigger icon's transforms.
  void DeclareWithWebkitAndMs(TextView property, TextView value);
  // "}".
  void Close();

  Text Take() { return std::move(text_); }

 private:
  Text text_;
};
