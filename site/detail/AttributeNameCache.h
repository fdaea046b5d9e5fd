#pragma once

#include <array>
#include <cstddef>

#include "platform/Text.h"

namespace site::detail {

class Arena;

// The attribute names of one document, each kept once as long as tags keep repeating it: a site
// structure writes the same few names on every tag.
class AttributeNameCache {
 public:
  // A copy of `name` in `arena`: the one made for an earlier tag when a recent tag had it. The
  // copy is followed by characters up to whole steps of characters::kStep.
  const TextView& Keep(TextView name, Arena& arena);

  // Forgets all copies, when the storage they are in is reused.
  void Forget() { recent_ = {}; }

 private:
  static constexpr size_t kSlots = 64;

  // The copies made last, by a hash of their names.
  std::array<const TextView*, kSlots> recent_{};
};

}  // namespace site::detail
