/*
 * Keeps the pairs in a vector and finds them through a hash index of positions, which stay right
 * because no method removes or reorders a pair.
 */
#include "platform/TextMap.h"

void TextMap::Set(const Text& key, Text value) {
  auto [it, inserted] = index_.try_emplace(key, pairs_.size());
  if (inserted)
    pairs_.emplace_back(key, std::move(value));
  else
    pairs_[it->second].second = std::move(value);
}

// The pointer leads into the vector, so adding a key later may invalidate it.
const Text* TextMap::Find(const Text& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &pairs_[it->second].second;
}
