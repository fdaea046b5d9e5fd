#pragma once

#include "platform/Text.h"

// What the module shows the designer about itself.
namespace module_text {

inline constexpr char16_t kToolbarText[] = u"Spokewise";
inline constexpr char16_t kDescription[] = u"An animated radial menu with text.";

// Copies at most capacity - 1 characters of `text` and a terminating zero into `buffer`
// (nothing for a capacity of 0); returns the smaller of the text's length and the capacity.
int CopyToBuffer(TextView text, char16_t* buffer, unsigned capacity);

}  // namespace module_text
