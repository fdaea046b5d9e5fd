// The site structure text as an element parses it.
#include <iostream>
#include <string_view>

#include "core/PavixExtension.h"
#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "platform/Text.h"

int RunParseSite(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {}, problem);
  if (!line) return UsageError("parse-site", problem);
  if (const std::string count = line->OperandsProblem({"the site structure file"}, 1); !count.empty())
    return UsageError("parse-site", count);
  const std::string& path = line->Operands()[0];

  const std::optional<Text> siteText = ReadSiteTextOrReport(path);
  if (!siteText) return 1;
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  auto element = module->CreateElement();
  // As the designer hands it over: a zero-terminated text, so a zero character ends it.
  element->SetSiteStructure(siteText->c_str());
  const bool shown =
      module->VisitSiteTreeLines(*element, [](TextView line) { std::cout << Printable(text::ToUtf8(line)) << '\n'; });
  if (!shown) {
    std::cerr << "spokewise: the module " << options.modulePath << " does not show its site structure\n";
    return 1;
  }
  return std::cout.flush() ? 0 : 1;
}
