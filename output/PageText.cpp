#include "output/PageText.h"

namespace {
constexpr TextView kIndent = u"   ";
}

void AppendLine(Text& out, TextView line) {
  out += line;
  out += u"\r\n";
}

void CssWriter::Open(TextView selector) {
  AppendLine(text_, selector);
  AppendLine(text_, u"{");
}

void CssWriter::Line(TextView declaration) {
  text_ += kIndent;
  AppendLine(text_, declaration);
}

void CssWriter::Declare(TextView property, TextView value) { DeclarePrefixed(u"", property, value); }

void CssWriter::DeclareWithWebkit(TextView property, TextView value) {
  DeclarePrefixed(u"-webkit-", property, value);
  Declare(property, value);
}

void CssWriter::DeclareWithWebkitAndMs(TextView property, TextView value) {
  DeclarePrefixed(u"-webkit-", property, value);
  DeclarePrefixed(u"-ms-", property, value);
  Declare(property, value);
}

// Straight into the text, piece by piece: a stylesheet has some lines for every item.
void CssWriter::DeclarePrefixed(TextView prefix, TextView property, TextView value) {
  text_.append(kIndent).append(prefix).append(property).append(u": ").append(value).append(u";\r\n");
}

void CssWriter::Close() { AppendLine(text_, u"}"); }
