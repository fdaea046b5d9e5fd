// Any bytes as a project file. The reader either refuses them with ProjectError or reads a
// project that encodes to bytes it reads back into the very same encoding.
#include "FuzzCheck.h"
#include "host/project/Project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Project project;
  try {
    project = DecodeProject(Bytes(data, data + size));
  } catch (const ProjectError&) {
    return 0;
  }
  const Bytes encoded = EncodeProject(project);
  FuzzRequire(EncodeProject(DecodeProject(encoded)) == encoded, "an encoded project reads back to the same encoding");
  return 0;
}
