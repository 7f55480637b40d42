#include "preview/screen_html.h"

#include "preview/screen_picture.h"

namespace preview {
namespace {

using console::ScreenBuffer;
namespace pic = picture;

std::string number(int value) { return std::to_string(value); }

std::string style(const ScreenBuffer& screen) {
  const int columns = screen.columns();
  const std::string width = number(pic::kCellWidth);
  const std::string height = number(pic::kCellHeight);
  std::string css =
      "body{margin:0;background:#000}\n"
      ".screen{font-family:" +
      std::string(pic::kFontStack) + ";font-size:" + number(pic::kFontSize) +
      "px;line-height:" + height + "px;width:" + number(columns * pic::kCellWidth) +
      "px}\n"
      ".screen div{white-space:pre;height:" +
      height +
      "px}\n"
      ".screen i{display:inline-block;vertical-align:top;font-style:normal;"
      "text-align:center;overflow:hidden;background:inherit;width:" +
      width + "px;height:" + height +
      "px}\n"
      ".screen i.g{color:transparent;font-size:0}\n"
      ".screen i svg{vertical-align:top}\n";
  for (int pc = 0; pc < 16; ++pc)
    css += ".f" + number(pc) + "{color:" + pic::cssColor(screen.palette(), pc) + "}\n";
  for (int pc = 0; pc < 8; ++pc)
    css += ".b" + number(pc) + "{background:" + pic::cssColor(screen.palette(), pc) + "}\n";
  return css;
}

// One cell: its character, or for a shape the shape's picture and the character unseen
// behind it, there to be read and copied. Nothing in a cell is set apart as a block of its
// own, which would part the row's text.
std::string cellHtml(const qbasic::Palette& palette, const console::Cell& cell) {
  if (!pic::drawnAsShape(cell.ch)) return "<i>" + pic::escaped(cell.ch) + "</i>";
  return "<i class=\"g\"><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         number(pic::kCellWidth) + "\" height=\"" + number(pic::kCellHeight) + "\">" +
         pic::shapeOf(cell.ch, 0, 0, pic::cssColor(palette, pic::textColorOf(cell.attr))) +
         "</svg>" + pic::escaped(cell.ch) + "</i>";
}

// One row: a span for each run of one attribute, a cell element for each character.
std::string rowHtml(const ScreenBuffer& screen, int row) {
  std::string html = "<div>";
  for (int column = 1; column <= screen.columns();) {
    const std::uint8_t attr = screen.cell(row, column).attr;
    const int text = pic::textColorOf(attr);
    const int back = pic::backColorOf(attr);
    html += "<span class=\"f" + number(text) + " b" + number(back) + "\">";
    for (; column <= screen.columns(); ++column) {
      const console::Cell& cell = screen.cell(row, column);
      if (pic::textColorOf(cell.attr) != text || pic::backColorOf(cell.attr) != back) break;
      html += cellHtml(screen.palette(), cell);
    }
    html += "</span>";
  }
  return html + "</div>\n";
}

}  // namespace

std::string screenHtml(const ScreenBuffer& screen, std::string_view title) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
      pic::escaped(title) + "</title>\n<style>\n" + style(screen) +
      "</style>\n</head>\n<body>\n<div class=\"screen\">\n";
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) html += rowHtml(screen, row);
  return html + "</div>\n</body>\n</html>\n";
}

}  // namespace preview
