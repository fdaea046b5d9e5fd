#include "output/FileLink.h"

#include <algorithm>
#include <cstdint>
#include <experimental/simd>

namespace {

namespace stdx = std::experimental;
using Lanes = stdx::native_simd<uint16_t>;

// How far on from its "f" a marker has its ":".
constexpr size_t kColonOffset = 4;

// Whether a marker may begin at one of the Lanes::size() positions from `first` on: its "f"
// is there and its ":" four characters on. Web links hardly ever have both.
bool MayBeginAMarker(const char16_t* first) {
  const auto* units = reinterpret_cast<const uint16_t*>(first);
  const Lanes letters(units, stdx::element_aligned);
  const Lanes colons(units + kColonOffset, stdx::element_aligned);
  return stdx::any_of(letters == Lanes(u'f') && colons == Lanes(u':'));
}

}  // namespace

// Every link of the page is looked at and most hold no marker, so the positions are ruled out
// several at a time; only from a group that may hold one on is the marker looked for in full.
size_t FindFileMarker(TextView url) {
  constexpr size_t kCharactersRead = Lanes::size() + kColonOffset;
  if (url.size() < kCharactersRead) return url.find(kFileMarker);
  const size_t lastFirst = url.size() - kCharactersRead;
  for (size_t first = 0;; first += Lanes::size()) {
    // The last group may overlap the one before; it still ends past the last place a marker
    // can begin.
    first = std::min(first, lastFirst);
    if (MayBeginAMarker(url.data() + first)) return url.find(kFileMarker, first);
    if (first == lastFirst) return TextView::npos;
  }
}
