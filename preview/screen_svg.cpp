#include "preview/screen_svg.h"

#include "preview/screen_picture.h"

namespace preview {
namespace {

using console::ScreenBuffer;
namespace pic = picture;

std::string number(int value) { return std::to_string(value); }

int cellX(int column) { return (column - 1) * pic::kCellWidth; }
int cellY(int row) { return (row - 1) * pic::kCellHeight; }

// The backgrounds of one row, a rectangle for each run of one colour.
std::string backgrounds(const ScreenBuffer& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.columns();) {
    const int color = pic::backColorOf(screen.cell(row, column).attr);
    int end = column;
    while (end <= screen.columns() && pic::backColorOf(screen.cell(row, end).attr) == color) ++end;
    text += "<rect x=\"" + number(cellX(column)) + "\" y=\"" + number(cellY(row)) + "\" width=\"" +
            number((end - column) * pic::kCellWidth) + "\" height=\"" + number(pic::kCellHeight) +
            "\" fill=\"" + pic::cssColor(screen.palette(), color) + "\"/>";
    column = end;
  }
  return text + "\n";
}

// The characters of one row: a span for each run of one text colour, and in it each
// character placed in the middle of its cell by a span of its own (a list of places on one
// span is not read alike by every renderer). Those drawn as shapes stay in the text, unseen,
// so that the row reads whole.
std::string rowText(const ScreenBuffer& screen, int row) {
  std::string text =
      "<text xml:space=\"preserve\" y=\"" + number(cellY(row) + pic::kBaseline) + "\">";
  for (int column = 1; column <= screen.columns();) {
    const console::Cell& first = screen.cell(row, column);
    const int color = pic::textColorOf(first.attr);
    const bool shape = pic::drawnAsShape(first.ch);
    text += "<tspan fill=\"" + pic::cssColor(screen.palette(), color) + "\"" +
            (shape ? " fill-opacity=\"0\"" : "") + ">";
    for (; column <= screen.columns(); ++column) {
      const console::Cell& cell = screen.cell(row, column);
      if (pic::textColorOf(cell.attr) != color || pic::drawnAsShape(cell.ch) != shape) break;
      text += "<tspan x=\"" + number(cellX(column) + pic::kCellWidth / 2) + "\">" +
              pic::escaped(cell.ch) + "</tspan>";
    }
    text += "</tspan>";
  }
  return text + "</text>\n";
}

std::string shapes(const ScreenBuffer& screen, int row) {
  std::string text;
  for (int column = 1; column <= screen.columns(); ++column) {
    const console::Cell& cell = screen.cell(row, column);
    text += pic::shapeOf(cell.ch, cellX(column), cellY(row),
                         pic::cssColor(screen.palette(), pic::textColorOf(cell.attr)));
  }
  return text.empty() ? text : text + "\n";
}

}  // namespace

std::string screenSvg(const ScreenBuffer& screen) {
  const std::string width = number(screen.columns() * pic::kCellWidth);
  const std::string height = number(ScreenBuffer::kRows * pic::kCellHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) svg += backgrounds(screen, row);
  svg += "<g font-family=\"" + pic::escaped(pic::kFontStack) + "\" font-size=\"" +
         number(pic::kFontSize) + "\" text-anchor=\"middle\">\n";
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) svg += rowText(screen, row);
  svg += "</g>\n";
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) svg += shapes(screen, row);
  return svg + "</svg>\n";
}

}  // namespace preview
