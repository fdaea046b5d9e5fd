/*
 * Hands a text to a caller's fixed-size buffer, cut to fit.
 */
#include "core/ModuleText.h"

#include <algorithm>

namespace module_text {

int CopyToBuffer(TextView text, char16_t* buffer, unsigned capacity) {
  if (buffer && capacity > 0) {
    const size_t copied = std::min<size_t>(text.size(), capacity - 1);
    std::copy_n(text.data(), copied, buffer);
    buffer[copied] = u'\0';
  }
  // Below a nonzero capacity the whole text fitted; five characters into four copy three and
  // return 4.
  return static_cast<int>(std::min<size_t>(text.size(), capacity));
}

}  // namespace module_text
