#include "core/PavixExtension.h"
#include "output/Format.h"

Text CPavixExtension::GetHtml(const char16_t*) { return {}; }

Text CPavixExtension::GetDocumentReadyScript() { return {}; }

void CPavixExtension::IncludeResource(TextList& resources) { AddUnique(resources, u"jquery-1.12.4.min.js"); }

void CPavixExtension::IncludeFonts(TextList& fonts) { AddUnique(fonts, m_strFontName); }
