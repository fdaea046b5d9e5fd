// The site structure text as an element parses it.
#include <iostream>
#include <string_view>

#include "core/PavixExtension.h"
#include "host/commands/Commands.h"
#include "host/commands/HostSession.h"
#include "platform/Text.h"

int RunParseSite(const HostOptions& options, const Arguments& arguments) {
  if (arguments.size() != 1) return UsageError("parse-site", "name one site structure file");
  const std::string& path = arguments[0];
  if (path.size() > 1 && path[0] == '-') return UsageError("parse-site", "unknown option " + path);

  const std::optional<Text> siteText = ReadSiteTextOrReport(path);
  if (!siteText) return 1;
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  auto element = module->CreateElement();
  // As the designer hands it over: a zero-terminated text, so a zero character ends it.
  element->SetSiteStructure(siteText->c_str());
  const bool shown =
      module->VisitSiteTreeLines(*element, [](TextView line) { std::cout << text::ToUtf8(line) << '\n'; });
  if (!shown) {
    std::cerr << "spokewise: the module " << options.modulePath << " does not show its site structure\n";
    return 1;
  }
  return std::cout.flush() ? 0 : 1;
}
