#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/screen_buffer.h"

namespace testing_support {

// A rectangle of blank cells in one colour pair, rows and columns counted from 1.
struct CellBlock {
  int top;
  int left;
  int bottom;
  int right;
  int text;
  int back;
};

// Letters written into cells from a place on, keeping the colours of the cells under them.
struct CellText {
  int row;
  int column;
  std::string_view text;
};

// What a whole screen must show: blocks painted in order over a blank screen of light grey
// on black, then the texts. Every cell that no block covers stays that blank.
struct ScreenPicture {
  std::span<const CellBlock> blocks;
  std::span<const CellText> texts;
};

console::ScreenBuffer paint(const ScreenPicture& picture);

// Every cell in which the screen differs from the picture, with the screen's text: empty
// when they agree.
std::string pictureDifferences(const console::ScreenBuffer& screen, const ScreenPicture& picture);

}  // namespace testing_support
