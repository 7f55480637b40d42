#pragma once

namespace console {

// Whether a terminal shows the character in exactly one column: printable, and neither a
// control (C0, DEL, C1), nor wide (East Asian, emoji), nor combining. Judged by the C
// library's UTF-8 width table whatever the program's locale, so that the screen model counts
// the same on every terminal; only ASCII counts where that table is not installed.
bool showsInOneColumn(char32_t ch);

// The columns a terminal gives the character by the same table: 0 for combining and other
// zero-width characters, 2 for wide ones, -1 for controls and where the table says nothing.
int columnWidth(char32_t ch);

}  // namespace console
