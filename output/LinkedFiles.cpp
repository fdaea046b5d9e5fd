#include "core/PavixExtension.h"
#include "output/Format.h"

int CPavixExtension::CopyFiles(const char16_t*, const char16_t*) { return 1; }

Text CPavixExtension::GetPublishSubFolder(TextView) { return {}; }

Text CPavixExtension::PrepareImagesFolder(TextView, TextView) { return {}; }

void CPavixExtension::CopyLinkedFiles(TextView, const CMenuItem&) {}

Text CPavixExtension::GetRealURL(TextView url) { return Text(url); }
