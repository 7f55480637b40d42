#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_buffer.h"
#include "qbasic/pc_palette.h"

// What the pictures of a screen share: the cell's size, the font, the colours of an
// attribute and the text of a character, escaped for XML and HTML alike.
namespace preview::picture {

// One cell in CSS pixels, and the font drawn in it.
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 20;
inline constexpr int kFontSize = 16;
// From the cell's top to the text's baseline.
inline constexpr int kBaseline = 15;
// Monospace fonts that carry code page 437's glyphs, then whatever the reader has.
inline constexpr std::string_view kFontStack =
    "'DejaVu Sans Mono', 'Liberation Mono', 'Noto Sans Mono', Consolas, 'Courier New', monospace";

// The colours of a PC attribute as drawn: blinking text in its visible phase, that is in its
// colour, on one of the eight backgrounds.
inline int textColorOf(std::uint8_t attr) { return attr & 15; }
inline int backColorOf(std::uint8_t attr) { return (attr >> 4) & 7; }
// "#RRGGBB" of what a colour number 0 to 15 shows under the palette.
std::string cssColor(const qbasic::Palette& palette, int color);

// The character a cell shows, as the text dump shows it: a control character as a blank,
// and so is one that XML and HTML cannot hold as text.
char32_t shownChar(char32_t ch);
// The character as XML text: &, < and > escaped, everything else as UTF-8.
std::string escaped(char32_t ch);
std::string escaped(std::string_view text);

// Whether the picture draws the character as shapes of its own rather than as a glyph of the
// font: the box-drawing and block characters, whose strokes must meet the next cell's.
bool drawnAsShape(char32_t ch);
// Those shapes in SVG, for the cell whose top left corner is at x, y: lines and rectangles
// filled with `color`. Empty for a character drawnAsShape refuses.
std::string shapeOf(char32_t ch, int x, int y, const std::string& color);

}  // namespace preview::picture
