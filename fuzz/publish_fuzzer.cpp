// Any bytes as a project file, published with the module into a scratch output folder, without
// consent for files outside the project's folder. Whatever the project says, nothing outside
// the output folder changes: the project's folder (with a link to a private file), the private
// file beside it and the resources stay byte for byte, the publish leaves the temporary folder
// empty, and the output folder keeps the link planted in it and gains no other. First a publish
// in a child process is killed at a moment the input's first byte picks: the output folder then
// holds what it held before or what the whole publish gives (once what a kill while files went
// in one by one left is put back), and the publish run again after it leaves nothing of the
// killed one behind.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"
#include "host/publish/SitePublisher.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"

namespace {

namespace fs = std::filesystem;

// The scratch folder, made once: the project's folder is the working folder, so that a
// relative link stays inside too.
struct Scratch {
  fs::path base;
  fs::path out, temporary, resources, projectFile;
  std::unique_ptr<ExtensionModule> module;
  std::map<std::string, std::string> before;

  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "spokewise-publish-fuzz-XXXXXX").string();
    FuzzRequire(::mkdtemp(pattern.data()) != nullptr, "a scratch folder is made");
    base = pattern;
    out = base / "out";
    temporary = base / "tmp";
    resources = base / "resources";
    projectFile = base / "project" / "site.swp";
    for (const char* file : {"jquery-1.12.4.min.js", "spokewise-access.css", "spokewise-access.js"})
      WriteFile(resources / file, file);
    WriteFile(base / "private" / "secret.txt", "private");
    WriteFile(base / "project" / "a.pdf", "a");
    WriteFile(base / "project" / "docs" / "b.pdf", "b");
    fs::create_symlink(base / "private" / "secret.txt", base / "project" / "link.pdf");
    fs::create_directories(temporary);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    fs::current_path(base / "project");
    std::string error;
    module = ExtensionModule::Load(SPOKEWISE_FUZZ_MODULE, error);
    FuzzRequire(module != nullptr, "the module loads");
    before = Snapshot(base, out);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Scratch scratch;
  Project project;
  try {
    project = DecodeProject(Bytes(data, data + size));
  } catch (const ProjectError&) {
    return 0;
  }
  fs::remove_all(scratch.out);
  fs::create_directories(scratch.out);
  fs::create_symlink(scratch.base / "private" / "secret.txt", scratch.out / "planted.pdf");
  // An input of an odd size puts its files in one by one, as where the folder cannot be exchanged.
  PublishOptions options{scratch.projectFile, false};
  if (size % 2 == 1) options.placing = SafeOutput::Placing::OneByOne;
  const auto publish = [&] {
    try {
      SitePublisher(*scratch.module, scratch.resources).Publish(project, scratch.out, options);
    } catch (const PublishError&) {
    }
  };
  const auto outBefore = Snapshot(scratch.out, {});
  const pid_t child = ::fork();
  if (child == 0) {
    publish();
    ::_exit(0);
  }
  FuzzRequire(child > 0, "a child process is started");
  ::usleep(size > 0 ? data[0] * 40u : 0);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  try {
    SafeOutput::PutBackInterrupted(scratch.out);
  } catch (const PublishError&) {
    FuzzRequire(false, "the journal of a killed publish is followed");
  }
  const auto outKilled = Snapshot(scratch.out, {});
  // What a killed publish leaves in the private temporary folder is the system's to clear.
  for (const auto& entry : fs::directory_iterator(scratch.temporary)) fs::remove_all(entry.path());

  publish();
  const auto outAfter = Snapshot(scratch.out, {});
  FuzzRequire(outKilled == outBefore || outKilled == outAfter,
              "a killed publish leaves the old site or the new one whole");
  FuzzRequire(Snapshot(scratch.base, scratch.out) == scratch.before, "nothing outside the output folder changes");
  FuzzRequire(fs::is_empty(scratch.temporary), "the temporary folder is left empty");
  for (const auto& [name, what] : outAfter) {
    FuzzRequire(what.rfind("link to ", 0) != 0 || name == "planted.pdf", "the output folder gains no link");
    FuzzRequire(name.find(".spokewise-") == std::string::npos, "no file of a publish is left in the output folder");
  }
  FuzzRequire(fs::read_symlink(scratch.out / "planted.pdf") == scratch.base / "private" / "secret.txt",
              "a link planted in the output folder is not written through");
  return 0;
}
