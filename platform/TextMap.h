#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Text.h"

// Map from text to text that iterates in insertion order, so that what is written from it is
// deterministic. Setting an existing key replaces its value in place.
class TextMap {
 public:
  using Pair = std::pair<Text, Text>;

  void Set(const Text& key, Text value);
  // The value stored under `key`, or null.
  const Text* Find(const Text& key) const;

  size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  std::vector<Pair>::const_iterator begin() const { return pairs_.begin(); }
  std::vector<Pair>::const_iterator end() const { return pairs_.end(); }

  bool operator==(const TextMap& other) const { return pairs_ == other.pairs_; }

 private:
  std::vector<Pair> pairs_;
  std::unordered_map<Text, size_t> index_;
};
