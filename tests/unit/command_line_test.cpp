/*
 * Checks how CommandLine::Read sorts words into options and operands, and the message it leaves in
 * the caller's string when it refuses them. Both tests read against the same small option table.
 */
#include <gtest/gtest.h>

#include "host/commands/CommandLine.h"

namespace {

// The second text names the value an option takes and returns in the message "--rect needs
// L,T,R,B"; an empty one marks an option without a value.
const std::initializer_list<CommandLine::Option> kOptions = {
    {"--rect", "L,T,R,B"}, {"--folder", "an entry"}, {"--html", ""}};

TEST(CommandLine, OptionsKeepTheirOrderAndOperandsTheirs) {
  std::string problem;
  const auto line = CommandLine::Read({"a", "--folder", "x", "--html", "-", "--folder", "-y", "b"}, kOptions, problem);
  ASSERT_TRUE(line) << problem;
  // "-" alone is an operand; a value is the next word even when it starts with "-".
  EXPECT_EQ(line->Operands(), (std::vector<std::string>{"a", "-", "b"}));
  EXPECT_EQ(line->Values("--folder"), (std::vector<std::string>{"x", "-y"}));
  // For a repeated option Value gives the last one, while Values gives them all in order.
  EXPECT_EQ(*line->Value("--folder"), "-y");
  EXPECT_EQ(line->Value("--rect"), nullptr);
  ASSERT_EQ(line->Options().size(), 3u);
  EXPECT_EQ(line->Options()[1], (std::pair<std::string, std::string>{"--html", ""}));
}

TEST(CommandLine, RefusesWhatItCannotRead) {
  const struct {
    Arguments words;
    std::string problem;
  } cases[] = {
      {{"--size", "3"}, "unknown option --size"},
      {{"-x"}, "unknown option -x"},
      {{"file", "--rect"}, "--rect needs L,T,R,B"},
  };
  for (const auto& each : cases) {
    std::string problem;
    EXPECT_FALSE(CommandLine::Read(each.words, kOptions, problem));
    EXPECT_EQ(problem, each.problem);
  }
}

}  // namespace
