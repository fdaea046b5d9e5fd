#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/commands/Commands.h"

// The words after a command's name, read against the options the command takes. A word that
// starts with "-" is an option ("-" alone is an operand: the standard input or the defaults);
// an option that takes a value takes the next word, whatever it is. Every other word is an
// operand, in order.
class CommandLine {
 public:
  struct Option {
    std::string_view name;
    // What the value is, for the message when it is missing ("a file"); empty for a flag.
    std::string_view value;
  };

  // Reads `arguments`; returns nothing and says why in `problem` when a word is an unknown
  // option or an option lacks its value.
  static std::optional<CommandLine> Read(const Arguments& arguments, std::initializer_list<Option> options,
                                         std::string& problem);

  // The options given, in order, each with its value (empty for a flag).
  const std::vector<std::pair<std::string, std::string>>& Options() const { return options_; }
  const std::vector<std::string>& Operands() const { return operands_; }
  // What is wrong with the number of operands, empty when it is right: they are `names` in
  // order ("the output folder"), the first `required` of them needed. Says which one is
  // missing, or which words are too many.
  std::string OperandsProblem(std::initializer_list<std::string_view> names, size_t required) const;
  // The value of the last `name` given, or null.
  const std::string* Value(std::string_view name) const;
  // The values of every `name` given, in order.
  std::vector<std::string> Values(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::string>> options_;
  std::vector<std::string> operands_;
};
