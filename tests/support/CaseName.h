#pragma once

#include <ostream>

// Rows of a case table print as their name, in failure messages and in the test list.
namespace {
template <typename Case>
auto operator<<(std::ostream& os, const Case& row) -> decltype(os << row.name) {
  return os << row.name;
}
}  // namespace
