#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preview/qbasic_interpreter.h"
#include "tests/support/list_keyboard.h"

namespace testing_support {

// The interpreter with a keyboard of entries typed ahead (see ListKeyboard), for tests that
// look at what a program draws.
class ScriptedBasic {
 public:
  using Outcome = preview::QBasicInterpreter::Outcome;

  explicit ScriptedBasic(std::vector<std::string> entries = {})
      : keyboard_(std::move(entries)), interpreter_(keyboard_) {}

  Outcome run(std::string_view program) { return interpreter_.run(program); }

  const console::ScreenBuffer& screen() const { return interpreter_.screen(); }
  // The screen at every entry taken and at the last wait, in order.
  const std::vector<console::ScreenBuffer>& reads() const { return keyboard_.reads(); }
  std::size_t keysLeft() const { return keyboard_.keysLeft(); }
  std::string variable(std::string_view name) const { return interpreter_.variable(name); }
  const ListKeyboard& keyboard() const { return keyboard_; }

 private:
  ListKeyboard keyboard_;
  preview::QBasicInterpreter interpreter_;
};

}  // namespace testing_support
