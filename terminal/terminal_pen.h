#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "qbasic/pc_palette.h"
#include "terminal/terminal_caps.h"

namespace terminal {

// The attributes a terminal draws one cell with. A colour of -1 is the terminal's own.
struct Pen {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool operator==(const Pen&) const = default;
};

// How a PC attribute byte looks on a terminal of that many colours: the colour each of its
// numbers shows under the palette, as the nearest PC colour on the ANSI colours; with only
// 8 of them bright text as bold and a bright background as its dark one, no colours at all
// below 8; text colours 16 to 31 (attribute bit 128) blink.
Pen penOf(std::uint8_t attr, const qbasic::Palette& palette, int colors);
inline Pen penOf(std::uint8_t attr, int colors) {
  return penOf(attr, qbasic::kDefaultPalette, colors);
}

// The bytes that change the terminal's attributes from `from` (none: not known) to `to`.
// ansi: one combined SGR sequence serves (see hasAnsiColors); otherwise the terminal's own
// strings, one per attribute.
std::string penChange(const TerminalCaps& caps, bool ansi, const std::optional<Pen>& from,
                      const Pen& to);

}  // namespace terminal
