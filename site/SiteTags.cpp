#include "site/SiteTags.h"

#include "site/SiteScan.h"

namespace site_tags {

namespace {

bool IsTrimmed(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Where `c` is in `text` from `from` on, or npos.
size_t FindFrom(TextView text, size_t from, char16_t c) {
  const char16_t* end = text.data() + text.size();
  const char16_t* found = site_scan::Find(text.data() + from, end, c);
  return found == end ? TextView::npos : static_cast<size_t>(found - text.data());
}

}  // namespace

TextView Trim(TextView text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return text.substr(first, last - first);
}

Tag ReadTag(TextView inner) {
  Tag tag;
  if (!inner.empty() && (inner.front() == u'!' || inner.front() == u'?')) return tag;
  TextView content = inner;
  tag.kind = TagKind::Opening;
  if (!content.empty() && content.front() == u'/') {
    tag.kind = TagKind::Closing;
    content.remove_prefix(1);
  }
  // Also for "</>": the slash before ">" wins.
  if (!inner.empty() && inner.back() == u'/') {
    tag.kind = TagKind::SelfClosing;
    if (!content.empty()) content.remove_suffix(1);
  }
  const size_t blank = content.find(u' ');
  tag.name = content.substr(0, blank);
  if (blank != TextView::npos) tag.attributeText = Trim(content.substr(blank + 1));
  return tag;
}

void ReadAttributes(TextView text, std::vector<SiteAttribute>& out) {
  size_t position = 0;
  for (;;) {
    const size_t equals = FindFrom(text, position, u'=');
    if (equals == TextView::npos) return;
    const TextView name = Trim(text.substr(position, equals - position));
    const size_t open = FindFrom(text, equals + 1, u'"');
    if (open == TextView::npos) {
      out.push_back({name, TextView()});
      return;
    }
    const size_t close = FindFrom(text, open + 1, u'"');
    if (close == TextView::npos) {
      out.push_back({name, text.substr(open + 1)});
      return;
    }
    out.push_back({name, text.substr(open + 1, close - open - 1)});
    position = close + 1;
  }
}

}  // namespace site_tags
