/*
 * Converts history entries to and from their stored strings and screens URLs for the history,
 * keeping no state between calls.
 */
#include "ui/dialogs/UrlHistory.h"

#include "platform/TextFormat.h"

namespace url_history {

Text ValueName(TextView section, int index) { return Text(section) + IntToString(index); }

Entry ParseValue(TextView value) {
  const size_t bar = value.find(u'|');
  if (bar == TextView::npos) return {Text(value), Text()};
  // "a|b|c" gives URL "a" and second text "b".
  return {Text(value.substr(0, bar)), ExtractField(value.substr(bar + 1), 0, u'|')};
}

Text FormatValue(const Entry& entry) { return entry.url + u'|' + entry.second; }

bool Qualifies(TextView url) { return !url.empty() && url.find(u"./") == TextView::npos && url != u"http://"; }

}  // namespace url_history
