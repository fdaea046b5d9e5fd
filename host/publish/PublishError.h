#pragma once

#include <stdexcept>

// Why a publish was refused or failed; the output folder is then as it was.
class PublishError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
