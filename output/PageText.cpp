/*
 * Builds a stylesheet by appending to one text: declarations of every form pass through Line,
 * which indents them, and AppendLine, which ends them; callers pair Open with Close.
 */
#include "output/PageText.h"

void AppendLine(Text& out, TextView line) {
  out += line;
  out += u"\r\n";
}

void CssWriter::Open(TextView selector) {
  AppendLine(text_, selector);
  AppendLine(text_, u"{");
}

void CssWriter::Line(TextView declaration) {
  text_ += u"   ";
  AppendLine(text_, declaration);
}

void CssWriter::Declare(TextView property, TextView value) {
  Text declaration(property);
  declaration += u": ";
  declaration += value;
  declaration += u';';
  Line(declaration);
}

void CssWriter::DeclareWithWebkit(TextView property, TextView value) {
  Declare(u"-webkit-" + Text(property), value);
  // Comes after the prefixed form so that a browser knowing both applies the standard one.
  Declare(property, value);
}

void CssWriter::DeclareWithWebkitAndMs(TextView property, TextView value) {
  Declare(u"-webkit-" + Text(property), value);
  Declare(u"-ms-" + Text(property), value);
  Declare(property, value);
}

void CssWriter::Close() { AppendLine(text_, u"}"); }
