/*
 * Prints what the loaded module tells about itself as labelled lines, with the version asked of an
 * element it creates and the path taken from the options.
 */
#include <iostream>

#include "core/PavixExtension.h"
#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "platform/Text.h"

int RunInfo(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {}, problem);
  if (!line) return UsageError("info", problem);
  // No operand has a name here, so a single one is already too many.
  if (const std::string count = line->OperandsProblem({}, 0); !count.empty()) return UsageError("info", count);
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  auto element = module->CreateElement();
  HBITMAP bitmap = module->ToolbarBitmap();
  std::cout << "Toolbar text: " << text::ToUtf8(module->ToolbarText()) << "\n"
            << "Description: " << text::ToUtf8(module->Description()) << "\n"
            << "Version: " << element->GetVersion() << "\n";
  if (bitmap) std::cout << "Toolbar bitmap: " << bitmap->width << " x " << bitmap->height << ", 24-bit\n";
  // The bitmap is released here, after its size has been printed.
  DeleteBitmap(bitmap);
  std::cout << "Module: " << options.modulePath << "\n";
  return 0;
}
