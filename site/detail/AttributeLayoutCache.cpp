/*
 * Relearns a layout in place, so a later call may overwrite the one returned before.
 */
#include "site/detail/AttributeLayoutCache.h"

namespace site::detail {

const AttributeLayout& AttributeLayoutCache::Of(WrittenAttributes written, Arena& arena) {
  AttributeLayout& layout = written.size() <= kRemembered ? recent_[written.size()] : other_;
  if (&layout == &other_ || !layout.Fits(written, textEnd_)) layout.Learn(written, names_, arena);
  return layout;
}

void AttributeLayoutCache::Forget() {
  names_.Forget();
  // The layout for larger tags needs no clearing, being learnt before each use.
  for (AttributeLayout& layout : recent_) layout.Clear();
}

}  // namespace site::detail
