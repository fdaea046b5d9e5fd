#pragma once

#include <memory>
#include <new>
#include <type_traits>

// std::allocator, except that a container's new elements are default-initialised, not
// value-initialised: growing a byte buffer that is then written over leaves its new bytes unset
// instead of filling them with zeros first. Elements made from a value are made as usual.
template <typename T>
class UninitializedAllocator : public std::allocator<T> {
 public:
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <typename U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(at)) U;
  }
};
