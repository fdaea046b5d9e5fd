/*
 * Sorts a command's words in one pass into options and operands, each kept in the order given.
 * Read judges the options only; the command then asks OperandsProblem about the number of
 * operands, and looks options up by name.
 */
#include "host/commands/CommandLine.h"

#include <algorithm>

std::optional<CommandLine> CommandLine::Read(const Arguments& arguments, std::initializer_list<Option> options,
                                             std::string& problem) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // An empty word is an operand too, while "--" is looked up as an option.
    if (word.size() < 2 || word[0] != '-') {
      line.operands_.push_back(word);
      continue;
    }
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const Option& each) { return each.name == word; });
    if (option == options.end()) {
      problem = "unknown option " + word;
      return std::nullopt;
    }
    if (option->value.empty()) {
      line.options_.emplace_back(word, std::string());
      continue;
    }
    if (i + 1 == arguments.size()) {
      problem = word + " needs " + std::string(option->value);
      return std::nullopt;
    }
    // Stepping past the value keeps it from being read as an option or operand itself.
    line.options_.emplace_back(word, arguments[++i]);
  }
  return line;
}

const std::string* CommandLine::Value(std::string_view name) const {
  const std::string* value = nullptr;
  // A later match replaces an earlier one. The pointer leads into options_, so it lasts no longer
  // than this object.
  for (const auto& [option, given] : options_)
    if (option == name) value = &given;
  return value;
}

std::vector<std::string> CommandLine::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [option, given] : options_)
    if (option == name) values.push_back(given);
  return values;
}

std::string CommandLine::OperandsProblem(std::initializer_list<std::string_view> names, size_t required) const {
  // Operands fill the names in order, so their count is the index of the first missing one;
  // `required` must not exceed the number of names.
  if (operands_.size() < required) return "missing " + std::string(names.begin()[operands_.size()]);
  if (operands_.size() <= names.size()) return {};
  const size_t extra = operands_.size() - names.size();
  std::string problem = extra == 1 ? "one word too many:" : std::to_string(extra) + " words too many:";
  for (size_t i = names.size(); i < operands_.size(); ++i) problem += " " + operands_[i];
  return problem;
}
