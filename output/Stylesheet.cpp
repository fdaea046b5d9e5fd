#include "core/PavixExtension.h"
#include "output/Format.h"

Text CPavixExtension::GetCSS() { return {}; }

Text CPavixExtension::GetEasing() const { return {}; }
