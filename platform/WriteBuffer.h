#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

// A text or byte container written from front to back. It is sized ahead of what is written,
// to its whole capacity, with its new units left unset: each write fills its room once, where
// resizing for every write would first fill it with zeros. Its capacity at least doubles, so
// writing stays linear in the length.
template <typename Container>
class WriteBuffer {
 public:
  using Unit = typename Container::value_type;

  // Where the next `count` units go, for the caller to fill, with `slack` more after them that
  // the caller may write over: the next room begins there.
  Unit* Room(size_t count, size_t slack = 0) {
    Unit* at = Ahead(count + slack);
    written_ += count;
    return at;
  }

  // Takes back the last `count` units of the room given, which the caller leaves unwritten.
  void GiveBack(size_t count) { written_ -= count; }

  // For a writer that keeps its place itself: the next unit, with `count` more in the buffer
  // from it on, up to End(). The writer hands its place back with MovedTo.
  Unit* Ahead(size_t count) {
    if (buffer_.size() - written_ < count) Grow(count);
    return buffer_.data() + written_;
  }
  Unit* End() { return buffer_.data() + buffer_.size(); }
  void MovedTo(const Unit* at) { written_ = static_cast<size_t>(at - buffer_.data()); }

  // Capacity for `count` more, so that a long write needs no regrowing.
  void Reserve(size_t count) { buffer_.reserve(written_ + count); }

  // What has been written, cut to it.
  Container& Written() {
    buffer_.resize(written_);
    return buffer_;
  }

  // What has been written; the buffer starts over empty.
  Container Take() {
    Container taken = std::move(Written());
    buffer_.clear();
    written_ = 0;
    return taken;
  }

 private:
  // The least a buffer grows by, so that growing is rare.
  static constexpr size_t kGrowthStep = 4096;

  // Within the capacity the buffer is never moved, so that one reserved for all that is written
  // stays where it is. Out of line, so that Room stays small enough to be written in place.
  [[gnu::noinline]] void Grow(size_t count) {
    if (buffer_.capacity() - written_ < count)
      buffer_.reserve(std::max(written_ + std::max(count, kGrowthStep), 2 * buffer_.capacity()));
    ResizeUnset(buffer_.capacity());
  }

  // A text has its own way to grow without writing its new characters; a byte buffer of an
  // allocator that leaves new elements unset grows so by resizing.
  void ResizeUnset(size_t size) {
    constexpr auto kLeaveUnset = [](Unit*, size_t units) { return units; };
    if constexpr (requires { buffer_.resize_and_overwrite(size, kLeaveUnset); })
      buffer_.resize_and_overwrite(size, kLeaveUnset);
    else
      buffer_.resize(size);
  }

  Container buffer_;
  size_t written_ = 0;
};
