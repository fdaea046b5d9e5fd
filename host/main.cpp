// spokewise: a host for the radial menu module. It loads the module as the designer does and
// drives its elements through their operations only.
#include <cstring>
#include <iostream>
#include <new>

#include "core/PavixExtension.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/module/ExtensionModule.h"
#ifdef SPOKEWISE_WITH_UI
#include "host/commands/QtRuntime.h"
#endif

namespace {

// Help writes this opening out by hand for a single command, so a new program option has to go
// into both texts and into main's parsing.
constexpr const char* kProgramUsage = "spokewise [--module PATH] COMMAND [ARGUMENT]...";

}  // namespace

// Dispatch and help share this table: main runs an entry's function, and PrintOverview lists the
// entries in the order they stand here. Each gives name, usage, summary, details and function. The
// static is built on the first call and is const, so the pointers FindCommand hands out stay valid
// while commands run.
const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
#ifdef SPOKEWISE_WITH_UI
      {"edit", "edit [PROJECT]", "open PROJECT (or the demo site, as a new project) in the editor's window",
       "  PROJECT   the project to open; when no file is there yet, the window starts with the demo site,\n"
       "            saved there\n",
       RunEdit},
#endif
      {"new", "new [--demo] [--force] PROJECT", "make a blank project (one page, Home), or the demo site",
       "  PROJECT   the project file to make (it ends in .spokewise)\n"
       "  --demo    make the demo site: three pages with a radial menu each\n"
       "  --force   replace a project already at PROJECT\n",
       RunNew},
      {"publish", "publish [--allow-outside-files] PROJECT OUTDIR",
       "write the site's pages, script library and linked files into OUTDIR",
       "  PROJECT                the project to publish\n"
       "  OUTDIR                 the folder to publish into; made if it is not there\n"
       "  --allow-outside-files  also copy linked files from outside the project's folder\n",
       RunPublish},
      {"export", "export PROJECT", "print the project as JSON", "  PROJECT   the project to print\n", RunExport},
      {"import", "import [--force] JSON PROJECT", "make a project from its JSON (as export prints it)",
       "  JSON      the JSON file to read\n"
       "  PROJECT   the project file to make\n"
       "  --force   replace a project already at PROJECT\n",
       RunImport},
      {"info", "info", "show the module's name, description and version", "", RunInfo},
      {"render",
       "render [--rect L,T,R,B] [--folder ENTRY]... [--load-breakpoint KEY]\n"
       "                (--html | --css | --script | --breakpoint-css KEY | --record | --urls) RECORD_FILE",
       "print one output of one element: its markup, stylesheet, script, record or links",
       "  RECORD_FILE             an element's stored record (export shows a project's), or - for the defaults\n"
       "  --rect L,T,R,B          the element's rectangle in pixels (default 0,0,72,72)\n"
       "  --folder ENTRY          a publish folder, extension|folder (pdf|docs); may be given again\n"
       "  --load-breakpoint KEY   load the sizes of that layout first (-1, 768 or 480)\n"
       "  --html, --css, --script, --record, --urls   the output to print\n"
       "  --breakpoint-css KEY    the stylesheet rules of that layout\n",
       RunRender},
#ifdef SPOKEWISE_WITH_UI
      {"preview", "preview [--rect L,T,R,B] [--record FILE] OUT.png",
       "draw an element as the design view does, into a PNG file",
       "  OUT.png          the image to write\n"
       "  --rect L,T,R,B   the element's rectangle in pixels (default 0,0,72,72)\n"
       "  --record FILE    the element's stored record (default: its defaults)\n",
       RunPreview},
#endif
      {"parse-site", "parse-site FILE", "show a site structure text as an element parses it",
       "  FILE   the site structure text (UTF-8, else Windows-1252)\n", RunParseSite},
#ifdef SPOKEWISE_WITH_UI
      {"screenshot",
       "screenshot (palette | style | select-page | general | item-dialog) [--record FILE] [--site FILE] OUT.png\n"
       "       spokewise screenshot editor PROJECT OUT.png\n"
       "       spokewise screenshot (text-dialog | picture-dialog) OUT.png",
       "draw one of the module's dialogs, or the editor's window or dialogs, into a PNG file",
       "  palette, style, select-page, general, item-dialog   the dialog to draw\n"
       "  editor PROJECT   the editor's window on PROJECT\n"
       "  text-dialog, picture-dialog   the editor's text block or picture dialog on the demo's Home\n"
       "  --record FILE    the element's stored record (default: its defaults)\n"
       "  --site FILE      the site structure text the dialogs see\n",
       RunScreenshot},
#endif
  };
  return commands;
}

// An exact, case-sensitive match; null when no entry fits. A build without SPOKEWISE_WITH_UI has
// no entries for edit, preview and screenshot, so there these names are unknown like any other.
const Command* FindCommand(const std::string& name) {
  for (const Command& command : AllCommands())
    if (name == command.name) return &command;
  return nullptr;
}

// Returns 2, the exit status for a wrongly written command line, so that callers can report and
// return in one statement; Version and main use 1 for work that failed. A name from the table
// points the user to that command's help, and any other value gives the program-wide form, as in
// "spokewise: there is no command foo (spokewise --help lists the commands)".
int UsageError(const std::string& commandName, const std::string& problem) {
  if (FindCommand(commandName))
    std::cerr << "spokewise " << commandName << ": " << problem << " (spokewise help " << commandName
              << " shows its usage)\n";
  else
    std::cerr << "spokewise: " << problem << " (spokewise --help lists the commands)\n";
  return 2;
}

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when main
// was given no command.
void PrintOverview(std::ostream& out) {
  out << "spokewise: design web pages with animated radial menus, and publish them as a site.\n\n"
      << "usage: " << kProgramUsage << "\n"
      << "       spokewise help [COMMAND] | --help | --version\n\ncommands:\n";
  for (const Command& command : AllCommands()) {
    const std::string name = command.name;
    // Summaries line up after a 12-character name column: "new" gets 9 spaces, "screenshot" gets
    // 2. The sizes are unsigned, so for a name longer than 12 the subtraction would wrap to a huge
    // count; names of 12 or more get one space instead.
    out << "  " << name << std::string(name.size() < 12 ? 12 - name.size() : 1, ' ') << command.summary << "\n";
  }
  out << "\noptions:\n"
      << "  --module PATH   load the module at PATH instead of the one installed with the program\n"
      << "\nstart here:\n"
#ifdef SPOKEWISE_WITH_UI
      << "  spokewise edit                       the editor, with the demo site as a new project\n"
#endif
      << "  spokewise new --demo demo.spokewise  the demo site, to open with: spokewise edit demo.spokewise\n"
      << "  spokewise help COMMAND               what a command takes\n";
}

// The bare word "help" is not matched: after a command it is an ordinary argument, as in
// `spokewise new help`. Main and Help test for it themselves where it counts.
bool IsHelp(const std::string& word) { return word == "--help" || word == "-h"; }

int Help(const Arguments& words) {
  if (words.empty()) {
    PrintOverview(std::cout);
    return 0;
  }
  // The command table has no entry for help, so `help help` and `help --help` are answered here;
  // the lookup below would call them unknown.
  if (words.size() == 1 && (words[0] == "help" || IsHelp(words[0]))) {
    PrintOverview(std::cout);
    return 0;
  }
  const Command* command = FindCommand(words[0]);
  if (words.size() > 1) return UsageError("", "help takes one command: " + words[1] + " is one word too many");
  if (!command) return UsageError("", "there is no command " + words[0]);
  std::cout << "usage: spokewise [--module PATH] " << command->usage << "\n" << command->summary << "\n";
  // A first character of zero means there are no details, and then the separating blank line is
  // left out too.
  if (*command->details) std::cout << "\n" << command->details;
  return 0;
}

// The program's version, the module's and Qt's; 1 when the module cannot be loaded.
int Version(const HostOptions& options) {
  // Printed before the module is loaded, so this line appears even when loading fails and the
  // status is 1.
  std::cout << "spokewise " << SPOKEWISE_VERSION << "\n";
#ifdef SPOKEWISE_WITH_UI
  std::cout << "Qt " << QtRuntimeVersion() << "\n";
#endif
  const auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  std::cout << "module " << options.modulePath << ", version " << module->CreateElement()->GetVersion() << "\n";
  return 0;
}

}  // namespace

// Reads the command line from the left: an optional --module PATH, then one word naming a command
// or a program option, then the words handed on to it.
int main(int argc, char** argv) {
#ifdef SPOKEWISE_WITH_UI
  QuietQtMessages();
#endif
  HostOptions options{ExtensionModule::DefaultPath()};
  const Arguments words(argv + 1, argv + argc);
  size_t next = 0;
  // --module counts only as the first word; after the command it is passed on as an argument. With
  // `--module a.pvx info`, next goes from 0 to 2 and the command is info.
  if (next < words.size() && words[next] == "--module") {
    if (next + 1 >= words.size()) return UsageError("", "--module needs the module's path");
    options.modulePath = words[next + 1];
    next += 2;
  }
  if (next >= words.size()) {
    std::cerr << "spokewise: name a command\n\n";
    PrintOverview(std::cerr);
    return 2;
  }
  const std::string& name = words[next];
  const Arguments rest(words.begin() + static_cast<std::ptrdiff_t>(next) + 1, words.end());
  if (IsHelp(name) || name == "help") return Help(rest);
  if (name == "--version") return rest.empty() ? Version(options) : UsageError("", "--version takes nothing after it");
  const Command* command = FindCommand(name);
  if (!command) {
    // A lone "-" is too short to be an option and is reported as an unknown command.
    if (name.size() > 1 && name[0] == '-') return UsageError("", "unknown option " + name);
    return UsageError("", "there is no command " + name);
  }
  // `spokewise COMMAND --help` is `spokewise help COMMAND`.
  if (!rest.empty() && IsHelp(rest[0])) return Help({name});
  try {
    // CreateElement throws std::bad_alloc when the module makes no element, so that case can end
    // here too, with a message and status 1.
    return command->run(options, rest);
  } catch (const std::bad_alloc&) {
    std::cerr << "spokewise: " << name << ": there is not enough memory\n";
    return 1;
  }
}
