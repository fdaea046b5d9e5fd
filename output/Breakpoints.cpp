#include "core/PavixExtension.h"
#include "output/Format.h"

Text CPavixExtension::GetBreakPointCSS(int, int, int, int) { return {}; }
