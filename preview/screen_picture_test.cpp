// The pictures of a screen: each row reads as the text dump reads it, each cell in its
// colours, and the page fetches nothing.
#include "preview/screen_picture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "preview/screen_html.h"
#include "preview/screen_svg.h"
#include "preview/screen_text.h"

namespace preview {
namespace {

using console::Cell;
using console::ScreenBuffer;

// The text of markup: the tags left out, the five entities read back.
std::string textOf(const std::string& markup) {
  std::string text;
  bool inTag = false;
  for (char c : markup) {
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    if (c == '>') inTag = false;
  }
  for (auto [entity, ch] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string_view(entity).size(), ch);
  return text;
}

// What each element named `tag` holds, in order.
std::vector<std::string> elements(const std::string& markup, const std::string& open,
                                  const std::string& close) {
  std::vector<std::string> found;
  for (std::size_t at = markup.find(open); at != std::string::npos;
       at = markup.find(open, at + 1)) {
    std::size_t end = markup.find(close, at);
    found.push_back(markup.substr(at, end - at));
  }
  return found;
}

// A screen with a bit of everything: colours, blinking, markup characters, a control
// character, a frame of box-drawing characters and a block.
ScreenBuffer sampleScreen() {
  ScreenBuffer screen;
  screen.setColors(14, 1);
  screen.moveCursor(1, 1);
  screen.putText("a<b> & \"c\"");
  screen.setColors(30, 4);  // yellow, blinking, on red
  screen.moveCursor(2, 5);
  screen.putText("blink");
  screen.setColors(15, 0);
  screen.moveCursor(3, 1);
  screen.putText("╔═╗█▀");
  screen.cell(4, 1) = Cell{U'\x07', 0x07};
  screen.moveCursor(25, 1);
  screen.putText("last row");
  return screen;
}

// The rows of the plain text dump, blanks at the ends kept out.
std::vector<std::string> dumpRows(const ScreenBuffer& screen) {
  std::vector<std::string> rows;
  std::string text = screenText(screen, DumpFormat::Plain);
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    rows.push_back(text.substr(start, end - start));
  return rows;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(ScreenSvg, EachRowReadsAsTheTextDumpWithEveryCellOnItsPlace) {
  const ScreenBuffer screen = sampleScreen();
  const std::string svg = screenSvg(screen);
  const std::vector<std::string> rows = elements(svg, "<text ", "</text>");
  ASSERT_EQ(rows.size(), 25u) << svg;
  const std::vector<std::string> dump = dumpRows(screen);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::string text = textOf(rows[row]);
    EXPECT_EQ(console::decodeUtf8(text).size(), 80u) << "row " << row + 1 << ": " << text;
    EXPECT_EQ(trimmed(text), dump[row]) << "row " << row + 1;
  }
  // Every character sits in the middle of its cell.
  EXPECT_NE(rows[0].find("<tspan x=\"5\">a</tspan><tspan x=\"15\">&lt;</tspan>"), std::string::npos)
      << rows[0];
  EXPECT_NE(rows[0].find("<tspan x=\"795\"> </tspan>"), std::string::npos);
  EXPECT_NE(svg.find("width=\"800\" height=\"500\""), std::string::npos);
}

TEST(ScreenSvg, ColoursComeFromThePcPaletteAndBlinkingTextIsDrawnInItsColour) {
  const std::string svg = screenSvg(sampleScreen());
  // Yellow on blue, then the blinking yellow on red, each a background run of its own.
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"100\" height=\"20\" fill=\"#0000AA\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"20\" width=\"50\" height=\"20\" fill=\"#AA0000\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<tspan fill=\"#FFFF55\"><tspan x=\"45\">b</tspan>"), std::string::npos);
  EXPECT_NE(svg.find("<tspan fill=\"#FFFF55\"><tspan x=\"5\">a</tspan>"), std::string::npos);
  EXPECT_NE(svg.find("<tspan x=\"55\">&amp;</tspan>"), std::string::npos);
}

TEST(ScreenSvg, BoxDrawingAndBlocksAreShapesWithTheirCharactersUnseenInTheRow) {
  const std::string svg = screenSvg(sampleScreen());
  EXPECT_NE(svg.find("fill-opacity=\"0\"><tspan x=\"5\">╔</tspan>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<tspan x=\"45\">▀</tspan></tspan>"), std::string::npos);
  // The full block fills its cell, the upper half block the top half of it.
  EXPECT_NE(svg.find("<rect x=\"30\" y=\"40\" width=\"10\" height=\"20\" fill=\"#FFFFFF\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"40\" width=\"10\" height=\"10\" fill=\"#FFFFFF\"/>"),
            std::string::npos);
  // The double line's two strokes, each drawn as its left and its right arm, reach both
  // edges of its cell.
  for (const char* y : {"47", "51"})
    for (const char* arm : {"x=\"10\" y=\"Y\" width=\"8\"", "x=\"12\" y=\"Y\" width=\"8\""}) {
      std::string wanted = std::regex_replace(arm, std::regex("Y"), y);
      EXPECT_NE(svg.find("<rect " + wanted + " height=\"2\" fill=\"#FFFFFF\"/>"), std::string::npos)
          << wanted;
    }
}

TEST(ScreenHtml, TheGridIsTheTextDumpAsTextInThePcColours) {
  const ScreenBuffer screen = sampleScreen();
  const std::string html = screenHtml(screen, "demo <1>.bas");
  std::string grid = html.substr(html.find("<div class=\"screen\">"));
  std::vector<std::string> rows = elements(grid, "<div>", "</div>");
  ASSERT_EQ(rows.size(), 25u);
  const std::vector<std::string> dump = dumpRows(screen);
  for (std::size_t row = 0; row < rows.size(); ++row)
    EXPECT_EQ(trimmed(textOf(rows[row])), dump[row]) << "row " << row + 1;
  EXPECT_NE(html.find("<title>demo &lt;1&gt;.bas</title>"), std::string::npos);
  EXPECT_NE(html.find(".f14{color:#FFFF55}"), std::string::npos);
  EXPECT_NE(html.find(".b4{background:#AA0000}"), std::string::npos);
  EXPECT_NE(rows[1].find("<span class=\"f14 b4\"><i>b</i><i>l</i>"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("<i class=\"g\"><svg"), std::string::npos) << rows[2];
}

TEST(ScreenHtml, FetchesNothing) {
  const std::string html = screenHtml(sampleScreen(), "x");
  for (const char* fetch : {"src=", "href=", "url(", "@import", "<link", "<script"})
    EXPECT_EQ(html.find(fetch), std::string::npos) << fetch;
}

// XML and HTML text can hold no control character and no noncharacter: both are blanks.
TEST(ScreenPictures, ACharacterThatTextCannotHoldIsABlank) {
  ScreenBuffer screen;
  screen.cell(1, 1) = Cell{U'\x1b', 0x07};
  screen.cell(1, 2) = Cell{U'\uffff', 0x07};
  screen.cell(1, 3) = Cell{U'x', 0x07};
  for (const std::string& picture : {screenSvg(screen), screenHtml(screen, "x")}) {
    EXPECT_EQ(picture.find('\x1b'), std::string::npos);
    EXPECT_EQ(picture.find("\xEF\xBF\xBF"), std::string::npos);
  }
  EXPECT_EQ(textOf(elements(screenSvg(screen), "<text ", "</text>")[0]).substr(0, 3), "  x");
}

TEST(ScreenPictures, AFortyColumnScreenIsFortyCellsWide) {
  ScreenBuffer screen;
  screen.setColumns(40);
  screen.putText("forty");
  const std::string svg = screenSvg(screen);
  EXPECT_NE(svg.find("width=\"400\" height=\"500\""), std::string::npos);
  std::vector<std::string> rows = elements(svg, "<text ", "</text>");
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(textOf(rows[0]), "forty" + std::string(35, ' '));
}

// Under a palette that shows blue as bright white and yellow as red, every picture draws the
// cells of those numbers so; the ANSI dump with the nearest of the 16 colours, a bright
// background included.
TEST(ScreenPictures, APaletteChangesTheColoursOfTheCellsOfItsNumbers) {
  ScreenBuffer screen = sampleScreen();  // row 1: yellow on blue
  screen.setPaletteColor(1, 0xFFFFFF);
  screen.setPaletteColor(14, 0xAA0000);
  const std::string svg = screenSvg(screen);
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"100\" height=\"20\" fill=\"#FFFFFF\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<tspan fill=\"#AA0000\"><tspan x=\"5\">a</tspan>"), std::string::npos);
  const std::string html = screenHtml(screen, "x");
  EXPECT_NE(html.find(".f14{color:#AA0000}"), std::string::npos);
  EXPECT_NE(html.find(".b1{background:#FFFFFF}"), std::string::npos);
  const std::string ansi = screenText(screen, DumpFormat::Ansi);
  EXPECT_EQ(ansi.substr(0, ansi.find('a')), "\x1b[0;31;107m");
}

}  // namespace
}  // namespace preview
