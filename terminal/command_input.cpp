#include "terminal/command_input.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace console {

void CommandInput::writeTo(int fd) {
  while (!pending_.empty()) {
    ssize_t written = write(fd, pending_.data(), pending_.size());
    if (written > 0) {
      pending_.erase(0, static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      if (written < 0 && errno != EAGAIN) pending_.clear();  // the command's side is closed
      return;
    }
  }
}

std::string CommandInput::take() { return std::exchange(pending_, {}); }

}  // namespace console
