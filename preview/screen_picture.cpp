#include "preview/screen_picture.h"

#include <array>
#include <cstdio>

namespace preview::picture {
namespace {

// The strokes of a box-drawing character, toward the top, right, bottom and left edges of
// its cell: 0 none, 1 single, 2 double. Code page 437's forty, which is what a program here
// can print.
struct Arms {
  char32_t ch;
  std::array<int, 4> arms;
};

constexpr Arms kBoxArms[] = {
    {U'─', {0, 1, 0, 1}}, {U'│', {1, 0, 1, 0}}, {U'┤', {1, 0, 1, 1}}, {U'╡', {1, 0, 1, 2}},
    {U'╢', {2, 0, 2, 1}}, {U'╖', {0, 0, 2, 1}}, {U'╕', {0, 0, 1, 2}}, {U'╣', {2, 0, 2, 2}},
    {U'║', {2, 0, 2, 0}}, {U'╗', {0, 0, 2, 2}}, {U'╝', {2, 0, 0, 2}}, {U'╜', {2, 0, 0, 1}},
    {U'╛', {1, 0, 0, 2}}, {U'┐', {0, 0, 1, 1}}, {U'└', {1, 1, 0, 0}}, {U'┴', {1, 1, 0, 1}},
    {U'┬', {0, 1, 1, 1}}, {U'├', {1, 1, 1, 0}}, {U'┼', {1, 1, 1, 1}}, {U'╞', {1, 2, 1, 0}},
    {U'╟', {2, 1, 2, 0}}, {U'╚', {2, 2, 0, 0}}, {U'╔', {0, 2, 2, 0}}, {U'╩', {2, 2, 0, 2}},
    {U'╦', {0, 2, 2, 2}}, {U'╠', {2, 2, 2, 0}}, {U'═', {0, 2, 0, 2}}, {U'╬', {2, 2, 2, 2}},
    {U'╧', {1, 2, 0, 2}}, {U'╨', {2, 1, 0, 1}}, {U'╤', {0, 2, 1, 2}}, {U'╥', {0, 1, 2, 1}},
    {U'╙', {2, 1, 0, 0}}, {U'╘', {1, 2, 0, 0}}, {U'╒', {0, 2, 1, 0}}, {U'╓', {0, 1, 2, 0}},
    {U'╫', {2, 1, 2, 1}}, {U'╪', {1, 2, 1, 2}}, {U'┘', {1, 0, 0, 1}}, {U'┌', {0, 1, 1, 0}},
};

// The block characters: the part of the cell each fills (left, top, width, height in
// eighths of the cell's width and height) and how strongly.
struct Block {
  char32_t ch;
  int left, top, width, height;
  double opacity;
};

constexpr Block kBlocks[] = {
    {U'█', 0, 0, 8, 8, 1},   {U'▀', 0, 0, 8, 4, 1},    {U'▄', 0, 4, 8, 4, 1},
    {U'▌', 0, 0, 4, 8, 1},   {U'▐', 4, 0, 4, 8, 1},    {U'░', 0, 0, 8, 8, 0.25},
    {U'▒', 0, 0, 8, 8, 0.5}, {U'▓', 0, 0, 8, 8, 0.75},
};

const Arms* armsOf(char32_t ch) {
  for (const Arms& box : kBoxArms)
    if (box.ch == ch) return &box;
  return nullptr;
}

const Block* blockOf(char32_t ch) {
  for (const Block& block : kBlocks)
    if (block.ch == ch) return &block;
  return nullptr;
}

std::string rect(int x, int y, int width, int height, const std::string& color,
                 double opacity = 1) {
  std::string text = "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                     "\" width=\"" + std::to_string(width) + "\" height=\"" +
                     std::to_string(height) + "\" fill=\"" + color + "\"";
  if (opacity < 1) {
    char value[8];
    std::snprintf(value, sizeof value, "%.2f", opacity);
    text += std::string(" fill-opacity=\"") + value + "\"";
  }
  return text + "/>";
}

// A stroke is 2 pixels wide; a double one is two of them with 2 pixels between.
constexpr int kStroke = 2;

// The strokes of one arm, from the cell's centre to its edge. A double arm's two strokes
// start a stroke and a half before the centre, so that they meet those of the arms across.
std::string armShape(int arm, int kind, int x, int y, const std::string& color) {
  const int cx = x + kCellWidth / 2 - kStroke / 2;
  const int cy = y + kCellHeight / 2 - kStroke / 2;
  std::string text;
  for (int offset : kind == 1 ? std::array<int, 2>{0, 0} : std::array<int, 2>{-2, 2}) {
    const int from = kind == 1 ? 0 : 2;  // a double stroke starts this far before the centre
    switch (arm) {
      case 0:  // up
        text += rect(cx + offset, y, kStroke, cy - y + kStroke + from, color);
        break;
      case 1:  // right
        text += rect(cx - from, cy + offset, x + kCellWidth - cx + from, kStroke, color);
        break;
      case 2:  // down
        text += rect(cx + offset, cy - from, kStroke, y + kCellHeight - cy + from, color);
        break;
      default:  // left
        text += rect(x, cy + offset, cx - x + kStroke + from, kStroke, color);
        break;
    }
    if (kind == 1) break;
  }
  return text;
}

}  // namespace

std::string cssColor(const qbasic::Palette& palette, int color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X",
                static_cast<unsigned>(palette[static_cast<std::size_t>(color & 15)]));
  return text;
}

char32_t shownChar(char32_t ch) {
  const bool control = ch < 0x20 || (ch >= 0x7f && ch < 0xa0);
  // Neither XML nor HTML text may hold these.
  const bool notText = (ch >= 0xd800 && ch < 0xe000) || (ch & 0xfffe) == 0xfffe || ch > 0x10ffff;
  return control || notText ? U' ' : ch;
}

std::string escaped(char32_t ch) {
  switch (ch) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'"':
      return "&quot;";
    default:
      return console::encodeUtf8(shownChar(ch));
  }
}

std::string escaped(std::string_view text) {
  std::string out;
  for (char32_t ch : console::decodeUtf8(text)) out += escaped(ch);
  return out;
}

bool drawnAsShape(char32_t ch) { return armsOf(ch) != nullptr || blockOf(ch) != nullptr; }

std::string shapeOf(char32_t ch, int x, int y, const std::string& color) {
  if (const Block* block = blockOf(ch))
    return rect(x + block->left * kCellWidth / 8, y + block->top * kCellHeight / 8,
                block->width * kCellWidth / 8, block->height * kCellHeight / 8, color,
                block->opacity);
  const Arms* box = armsOf(ch);
  if (box == nullptr) return "";
  std::string text;
  for (int arm = 0; arm < 4; ++arm)
    if (box->arms[static_cast<std::size_t>(arm)] != 0)
      text += armShape(arm, box->arms[static_cast<std::size_t>(arm)], x, y, color);
  return text;
}

}  // namespace preview::picture
