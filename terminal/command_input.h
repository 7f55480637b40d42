#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// What the terminal has for a running command: typed keys, and the replies that the terminal
// makes to the command's queries. A command that asks without pause and never reads would
// pile replies up without end, so a reply that does not fit in a few kilobytes waiting is
// dropped; keys are dropped only past a large paste.
class CommandInput {
 public:
  static constexpr std::size_t kMostReplies = 4096;
  static constexpr std::size_t kMostKeys = 64 * 1024;

  void reply(std::string_view bytes) { append(bytes, kMostReplies); }
  void key(std::string_view bytes) { append(bytes, kMostKeys); }
  bool empty() const { return pending_.empty(); }
  std::size_t size() const { return pending_.size(); }
  // Writes as much as the command's terminal takes now; all is dropped once it is closed.
  void writeTo(int fd);
  // What is still waiting, taken out.
  std::string take();

 private:
  void append(std::string_view bytes, std::size_t most) {
    if (pending_.size() + bytes.size() <= most) pending_.append(bytes);
  }
  std::string pending_;
};

}  // namespace console
