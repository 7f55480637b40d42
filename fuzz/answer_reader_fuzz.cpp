// Feeds any bytes, as a typed line, to the text and number answer readers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/answer_reader.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

void fail(const char* what, std::string_view line) {
  std::fprintf(stderr, "%s: line of %zu bytes\n", what, line.size());
  std::abort();
}

// Only a quoted item may keep blanks at its ends; an unquoted one holds no comma either.
void checkText(std::string_view line) {
  std::optional<std::string> answer = console::readTextAnswer(line);
  if (!answer || answer->empty()) return;
  std::size_t first = line.find_first_not_of(" \t");
  bool quoted = first != std::string_view::npos && line[first] == '"';
  if (quoted) return;
  if (isBlank(answer->front()) || isBlank(answer->back())) fail("unquoted answer has blanks", line);
  if (answer->find(',') != std::string::npos) fail("unquoted answer has a comma", line);
}

// A number taken is finite, and blanks around the line change nothing.
void checkNumber(std::string_view line) {
  console::NumberAnswer answer = console::readNumberAnswer(line);
  if (answer.status == console::NumberAnswer::Status::Accepted && !std::isfinite(answer.value))
    fail("accepted number is not finite", line);
  std::string padded = " \t" + std::string(line) + "\t ";
  console::NumberAnswer again = console::readNumberAnswer(padded);
  if (again.status != answer.status) fail("blanks around the line change the outcome", line);
  if (answer.status == console::NumberAnswer::Status::Accepted &&
      !(again.value == answer.value || (std::isnan(again.value) && std::isnan(answer.value))))
    fail("blanks around the line change the value", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  checkText(line);
  checkNumber(line);
  return 0;
}
