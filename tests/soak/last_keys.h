#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/key.h"

namespace soak {

// The keys most recently handed to the program, for the failure report.
class LastKeys {
 public:
  static constexpr std::size_t kKept = 96;

  void add(const console::Key& key) {
    keys_[count_ % kKept] = key;
    ++count_;
  }
  // Oldest first; characters as typed, other keys in angle brackets ("<Enter>", "<F3>").
  std::string describe() const;

 private:
  std::array<console::Key, kKept> keys_{};
  std::size_t count_ = 0;
};

std::string describeKey(const console::Key& key);

}  // namespace soak
