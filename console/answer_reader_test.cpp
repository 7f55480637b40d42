#include "console/answer_reader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace console {
namespace {

TEST(ReadTextAnswer, TakesOneItem) {
  struct Case {
    const char* line;
    std::optional<std::string> answer;
  } cases[] = {
      {"  list#  ", "list#"},    {"", ""},
      {"a,b", std::nullopt},     {"1,", std::nullopt},
      {"\"a,b\"", "a,b"},        {"  \" padded \"  ", " padded "},
      {"\"open", "open"},        {"\"a\" b", std::nullopt},
      {"\"a\",b", std::nullopt}, {"say \"hi\"", "say \"hi\""},
  };
  for (const Case& c : cases) EXPECT_EQ(readTextAnswer(c.line), c.answer) << c.line;
}

TEST(ReadNumberAnswer, AcceptsTheNumberForms) {
  struct Case {
    const char* line;
    float value;
  } cases[] = {
      {"", 0},      {"  ", 0},     {"5", 5},        {" -3 ", -3},   {"2.5", 2.5f}, {".5", 0.5f},
      {"+7", 7},    {"1E3", 1000}, {"1.5d2", 150},  {"2e-1", 0.2f}, {"&H1F", 31},  {"&hff", 255},
      {"&O17", 15}, {"&17", 15},   {"15.5", 15.5f}, {"0.1", 0.1f},
  };
  for (const Case& c : cases) {
    NumberAnswer answer = readNumberAnswer(c.line);
    EXPECT_EQ(answer.status, NumberAnswer::Status::Accepted) << c.line;
    EXPECT_EQ(answer.value, c.value) << c.line;
  }
}

TEST(ReadNumberAnswer, RefusesWhatIsNoNumber) {
  for (const char* line : {"x", "5x", "1,2", "1 2", "&H", "&O9", "&8", "-", ".", "1e5e"})
    EXPECT_EQ(readNumberAnswer(line).status, NumberAnswer::Status::Refused) << line;
}

TEST(ReadNumberAnswer, ValuesBeyondTheSingleRangeOverflow) {
  for (const char* line : {"1E39", "-1e39", "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"})
    EXPECT_EQ(readNumberAnswer(line).status, NumberAnswer::Status::Overflow) << line;
  EXPECT_EQ(readNumberAnswer("3E38").status, NumberAnswer::Status::Accepted);
}

}  // namespace
}  // namespace console
