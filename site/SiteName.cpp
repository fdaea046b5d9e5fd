/*
 * Passes each character through ToLower, so the name's length stays unchanged.
 */
#include "site/SiteName.h"

#include <algorithm>

namespace text {

void ToLowerInPlace(SiteName& name) { std::transform(name.begin(), name.end(), name.begin(), ToLower); }

}  // namespace text
