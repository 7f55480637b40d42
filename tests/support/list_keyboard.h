#pragma once

#include <deque>
#include <string>
#include <vector>

#include "preview/basic_keyboard.h"

namespace testing_support {

// A keyboard of entries given by the test, all typed ahead: INKEY$ takes one entry (one
// key), INPUT one entry as the whole typed line, echoed. When they run out, a wait for a
// key ends the run. Keeps the screen at every entry taken and at the last wait.
class ListKeyboard : public preview::Keyboard {
 public:
  explicit ListKeyboard(std::vector<std::string> entries = {})
      : entries_(entries.begin(), entries.end()) {}

  std::string inkey(const console::ScreenBuffer& screen) override {
    if (entries_.empty()) return "";
    return take(screen);
  }
  bool waitForKey(const console::ScreenBuffer& screen) override {
    if (!entries_.empty()) return true;
    reads_.push_back(screen);
    return false;
  }
  std::optional<std::string> readLine(console::ScreenBuffer& screen) override {
    if (entries_.empty()) {
      reads_.push_back(screen);
      return std::nullopt;
    }
    std::string line = take(screen);
    screen.putText(line);
    return line;
  }
  void sleep(const console::ScreenBuffer&, double seconds) override { slept_ += seconds; }

  const std::vector<console::ScreenBuffer>& reads() const { return reads_; }
  std::size_t keysLeft() const { return entries_.size(); }
  double slept() const { return slept_; }

 private:
  std::string take(const console::ScreenBuffer& screen) {
    reads_.push_back(screen);
    std::string entry = entries_.front();
    entries_.pop_front();
    return entry;
  }

  std::deque<std::string> entries_;
  std::vector<console::ScreenBuffer> reads_;
  double slept_ = 0;
};

}  // namespace testing_support
