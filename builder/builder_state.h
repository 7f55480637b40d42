#pragma once

#include <string>

namespace builder {

// The values that builder commands pass to later commands. One record lives for the whole
// run; nothing resets it, so a later pass through the builder sees what an earlier one set.
// Numbers are kept exactly as the number prompt returned them.
struct BuilderState {
  float desktopTextColor = 0;
  float desktopBackColor = 0;
  float windowRow = 0;
  float windowColumn = 0;
  std::string appName;
  std::string frameLeft;
  float frameTextColor = 0;
  float frameBackColor = 0;
  float bodyRowCount = 0;
  float bodyTextColor = 0;
  float bodyBackColor = 0;
  float frameWidth = 0;
  std::string lineText;
  std::string shellCommand;

  bool operator==(const BuilderState&) const = default;
};

}  // namespace builder
