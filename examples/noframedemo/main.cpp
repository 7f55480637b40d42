// noframedemo: the example program of the kind that quillmar writes.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "console/system_failure.h"
#include "examples/noframedemo/noframe_demo.h"
#include "terminal/terminal_check.h"
#include "terminal/terminal_signals.h"
#include "terminal/tty_terminal.h"

int main() {
  if (std::optional<std::string> reason = console::unusableTerminal()) {
    std::fprintf(stderr, "noframedemo: %s\n", reason->c_str());
    return 2;
  }
  int status = 0;
  try {
    console::TtyTerminal terminal;
    status = noframedemo::runNoframeDemo(terminal);
  } catch (const std::exception& failure) {
    // The terminal is restored by now; only the reason is left to tell.
    std::fprintf(stderr, "noframedemo: %s\n", failure.what());
    return 1;
  }
  console::endAsSignalled(status);
  return status;
}
