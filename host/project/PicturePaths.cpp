/*
 * Rewrites the pictures' file names in place: one walk visits each page's pictures and hands over
 * the names that are not empty, and the two public functions differ in the change they pass it.
 */
#include "host/project/PicturePaths.h"

#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const Text& file) { return fs::path(fs_ops::NativePath(file)); }

Text TextOf(const fs::path& path) { return text::FromUtf8OrWindows1252(path.string()); }

template <typename Change>
void ForEachPictureFile(Project& project, const Change& change) {
  for (ProjectPage& page : project.pages)
    for (ProjectImage& image : page.images)
      if (!image.file.empty()) change(image.file);
}

}  // namespace

void ResolvePicturePaths(Project& project, const fs::path& projectFolder) {
  ForEachPictureFile(project, [&](Text& file) {
    // An absolute name is left untouched, not even normalized.
    if (const fs::path path = PathOf(file); path.is_relative())
      file = TextOf((projectFolder / path).lexically_normal());
  });
}

void RelatePicturePaths(Project& project, const fs::path& projectFolder) {
  const fs::path folder = projectFolder.lexically_normal();
  ForEachPictureFile(project, [&](Text& file) {
    const fs::path path = PathOf(file);
    if (path.is_relative()) return;
    const fs::path inside = path.lexically_normal().lexically_relative(folder);
    // In folder /a/b, /a/b/c.png becomes c.png; /a/x.png would give ../x.png and stays absolute.
    if (!inside.empty() && *inside.begin() != ".." && inside != ".") file = TextOf(inside);
  });
}
