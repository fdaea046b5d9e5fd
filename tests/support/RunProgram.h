#pragma once

#include <string>
#include <vector>

// Runs a program to its end with no standard input and returns what it did.
struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);
