#include "terminal/screen_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace terminal {
namespace {

// xterm-256color as terminfo describes it: 256 colours, back-colour erase, REP.
TerminalCaps xterm256() {
  TerminalCaps caps;
  caps.colors = 256;
  caps.backColorErase = true;
  caps.cursorAddress = "\x1b[%i%p1%d;%p2%dH";
  caps.home = "\x1b[H";
  caps.carriageReturn = "\r";
  caps.down1 = "\n";
  caps.up1 = "\x1b[A";
  caps.right1 = "\x1b[C";
  caps.left1 = "\b";
  caps.down = "\x1b[%p1%dB";
  caps.up = "\x1b[%p1%dA";
  caps.right = "\x1b[%p1%dC";
  caps.left = "\x1b[%p1%dD";
  caps.column = "\x1b[%i%p1%dG";
  caps.row = "\x1b[%i%p1%dd";
  caps.eraseChars = "\x1b[%p1%dX";
  caps.eraseLine = "\x1b[K";
  caps.repeat = "%p1%c\x1b[%p2%{1}%-%db";
  caps.attributesOff = "\x1b(B\x1b[m";
  caps.bold = "\x1b[1m";
  caps.blink = "\x1b[5m";
  caps.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  caps.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  caps.originalColors = "\x1b[39;49m";
  caps.cursorHidden = "\x1b[?25l";
  caps.cursorNormal = "\x1b[?12l\x1b[?25h";
  caps.clearScreen = "\x1b[H\x1b[2J";
  caps.bell = "\a";
  return caps;
}

// screen: 8 colours, no back-colour erase, no ECH, no REP, no column address.
TerminalCaps screen8() {
  TerminalCaps caps = xterm256();
  caps.colors = 8;
  caps.backColorErase = false;
  caps.up1 = "\x1bM";
  caps.eraseChars.clear();
  caps.repeat.clear();
  caps.column.clear();
  caps.row.clear();
  caps.attributesOff = "\x1b[m\x0f";
  caps.foreground = "\x1b[3%p1%dm";
  caps.background = "\x1b[4%p1%dm";
  caps.cursorNormal = "\x1b[34h\x1b[?25h";
  caps.clearScreen = "\x1b[H\x1b[J";
  return caps;
}

constexpr int kRows = 3;
constexpr int kColumns = 10;
constexpr std::uint8_t kGrey = console::pcAttribute(7, 0);

Frame blankFrame() {
  Frame frame;
  frame.rows = kRows;
  frame.columns = kColumns;
  frame.cells.assign(kRows * kColumns, console::Cell{U' ', kGrey});
  return frame;
}

void paint(Frame& frame, int row, int column, std::u32string_view text, std::uint8_t attr) {
  for (char32_t ch : text)
    frame.cells[static_cast<std::size_t>((row - 1) * kColumns + (column++ - 1))] =
        console::Cell{ch, attr};
}

struct Change {
  const char* what;
  std::function<void(Frame&)> change;
  std::string bytes;  // what the renderer sends for it, after a blank grey frame
};

void expectChanges(const TerminalCaps& caps, const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    ScreenRenderer renderer(caps, kRows, kColumns);
    renderer.render(blankFrame());
    Frame frame = blankFrame();
    c.change(frame);
    EXPECT_EQ(renderer.render(frame), c.bytes) << c.what;
    EXPECT_EQ(renderer.render(frame), "") << c.what << ", sent again";
  }
}

TEST(ScreenRenderer, FirstFrameClearsInItsCommonestBlankWithBackColourErase) {
  ScreenRenderer renderer(xterm256(), kRows, kColumns);
  Frame frame = blankFrame();
  paint(frame, 3, 1, U"ab", console::pcAttribute(15, 1));
  EXPECT_EQ(renderer.render(frame), "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2J\n\n\x1b[97;44mab");
}

TEST(ScreenRenderer, FirstFrameWithoutBackColourEraseDrawsEveryCell) {
  ScreenRenderer renderer(screen8(), kRows, kColumns);
  std::string row(kColumns, ' ');
  // After the last column the cursor's place differs between terminals: CR LF sets it.
  EXPECT_EQ(renderer.render(blankFrame()),
            "\x1b[?25l\x1b[0m\x1b[H\x1b[J\x1b[37;40m" + row + "\r\n" + row + "\r\n" + row);
}

TEST(ScreenRenderer, ChangesOnAnXterm256) {
  expectChanges(
      xterm256(),
      {
          {"nothing", [](Frame&) {}, ""},
          {"one character, down a row and right", [](Frame& f) { paint(f, 2, 5, U"x", kGrey); },
           "\n\x1b[5Gx"},
          {"a cell already right is cheaper to write again than to move over",
           [](Frame& f) { paint(f, 1, 2, U"--------", kGrey); }, " -\x1b[7b"},
          {"a blank run to the end of the row is erased",
           [](Frame& f) {
             paint(f, 2, 1, std::u32string(kColumns, U' '), console::pcAttribute(7, 1));
           },
           "\n\x1b[44m\x1b[K"},
          {"a blank run inside the row is erased",
           [](Frame& f) { paint(f, 1, 1, U"      ", console::pcAttribute(7, 1)); },
           "\x1b[44m\x1b[6X"},
          {"a blank run with more after it is repeated: erasing would need a move",
           [](Frame& f) {
             paint(f, 1, 1, U"      ", console::pcAttribute(7, 1));
             paint(f, 1, 7, U"x", console::pcAttribute(7, 1));
           },
           "\x1b[44m \x1b[5bx"},
          {"bright text and a background in one sequence",
           [](Frame& f) { paint(f, 1, 1, U"A", console::pcAttribute(14, 1)); }, "\x1b[93;44mA"},
          {"the PC palette: red is ANSI 1, brown ANSI 3, cyan ANSI 6",
           [](Frame& f) {
             paint(f, 1, 1, U"r", console::pcAttribute(4, 0));
             paint(f, 1, 2, U"b", console::pcAttribute(6, 0));
             paint(f, 1, 3, U"c", console::pcAttribute(3, 0));
           },
           "\x1b[31mr\x1b[33mb\x1b[36mc"},
          {"blinking text, then back needs a reset",
           [](Frame& f) {
             paint(f, 1, 1, U"B", console::pcAttribute(23, 0));
             paint(f, 1, 2, U"n", kGrey);
           },
           "\x1b[5mB\x1b[0;37;40mn"},
          {"a character of two bytes is never repeated",
           [](Frame& f) { paint(f, 1, 1, U"\u00e9\u00e9\u00e9", kGrey); },
           "\xc3\xa9\xc3\xa9\xc3\xa9"},
          {"the last column, then the next row: the column is not trusted",
           [](Frame& f) {
             paint(f, 1, 10, U"x", kGrey);
             paint(f, 2, 1, U"y", kGrey);
           },
           "\x1b[9Cx\r\ny"},
          {"the cursor shown where it stands",
           [](Frame& f) {
             f.cursorVisible = true;
             f.cursorRow = 3;
             f.cursorColumn = 4;
           },
           "\x1b[3;4H\x1b[?12l\x1b[?25h"},
          {"typed text takes the attribute left set for it",
           [](Frame& f) {
             f.cursorVisible = true;
             f.nextAttr = console::pcAttribute(15, 0);
           },
           "\x1b[?12l\x1b[?25h\x1b[97m"},
      });
}

TEST(ScreenRenderer, ChangesOnAnEightColourTerminalWithoutRepOrErase) {
  // Every cell was written, the last one last: the cursor's column is not known.
  expectChanges(screen8(),
                {
                    {"bright text is bold",
                     [](Frame& f) { paint(f, 1, 1, U"A", console::pcAttribute(14, 1)); },
                     "\x1b[H\x1b[1;33;44mA"},
                    {"bold off needs a reset",
                     [](Frame& f) {
                       paint(f, 1, 1, U"A", console::pcAttribute(9, 0));
                       paint(f, 1, 2, U"b", kGrey);
                     },
                     "\x1b[H\x1b[1;34mA\x1b[0;37;40mb"},
                    {"runs are written out", [](Frame& f) { paint(f, 2, 2, U"------", kGrey); },
                     "\x1b[2;2H------"},
                    {"blank runs in a colour are written out",
                     [](Frame& f) { paint(f, 3, 7, U"    ", console::pcAttribute(7, 4)); },
                     "\r\x1b[6C\x1b[41m    "},
                    {"rows top to bottom, one down and back",
                     [](Frame& f) {
                       paint(f, 2, 1, U"a", kGrey);
                       paint(f, 3, 1, U"b", kGrey);
                       paint(f, 1, 1, U"c", kGrey);
                     },
                     "\x1b[Hc\n\ba\n\bb"},
                });
}

// A palette changes what cells already drawn look like: a frame under another palette is
// drawn whole, each number in the PC colour nearest to what it shows, a bright background
// too where the terminal has 16 colours.
TEST(ScreenRenderer, APaletteChangeDrawsEveryCellInTheColoursNowShown) {
  const std::pair<TerminalCaps, std::string> kTerminals[] = {
      {xterm256(), "\b\x1b[0;37;107mx\x1b[40m\x1b[K\n\b\x1b[K\n\x1b[K"},
      {screen8(), "\x1b[H\x1b[0;37;47mx\x1b[40m         \r\n          \r\n          "},
  };
  for (const auto& [caps, whole] : kTerminals) {
    ScreenRenderer renderer(caps, kRows, kColumns);
    Frame frame = blankFrame();
    paint(frame, 1, 1, U"x", console::pcAttribute(7, 1));
    renderer.render(frame);
    frame.palette[1] = 0xFFFFFF;  // blue shows bright white
    EXPECT_EQ(renderer.render(frame), whole);
    EXPECT_EQ(renderer.render(frame), "");
    frame.palette = qbasic::kDefaultPalette;
    EXPECT_NE(renderer.render(frame).find("44mx"), std::string::npos);
  }
}

TEST(ScreenRenderer, ResizeDrawsOnlyWhatItUncovered) {
  ScreenRenderer renderer(xterm256(), kRows, kColumns);
  Frame frame = blankFrame();
  frame.cursorVisible = true;
  frame.cursorRow = 2;
  renderer.render(frame);
  renderer.resize(kRows + 2, kColumns + 5);
  EXPECT_EQ(renderer.render(frame), "");
  renderer.resize(kRows, kColumns);
  EXPECT_EQ(renderer.render(frame), "");
  // Narrower: the rest of the frame was cut off and comes back when it widens.
  renderer.resize(kRows, kColumns - 2);
  EXPECT_EQ(renderer.render(frame), "");
  renderer.resize(kRows, kColumns);
  EXPECT_EQ(renderer.render(frame), "\x1b[1;9H  \n\x1b[9G  \n\x1b[9G  \r\x1b[A");
}

TEST(ScreenRenderer, RowsShrinkingPastTheCursorScrollSoAllIsDrawnAgain) {
  ScreenRenderer renderer(xterm256(), kRows, kColumns);
  Frame frame = blankFrame();
  frame.cursorVisible = true;
  frame.cursorRow = 3;
  renderer.render(frame);
  renderer.resize(kRows - 1, kColumns);
  // The frame no longer covers the terminal: the clear is in the terminal's own colours.
  EXPECT_EQ(renderer.render(frame).substr(0, 11), "\x1b[0m\x1b[H\x1b[2J");
}

TEST(ScreenRenderer, ForgetClearsAndLeaveHandsTheTerminalBack) {
  ScreenRenderer renderer(xterm256(), kRows, kColumns);
  Frame frame = blankFrame();
  paint(frame, 1, 1, U"x", kGrey);
  renderer.render(frame);
  EXPECT_EQ(renderer.leave(), "\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[3;1H\r\n");
  EXPECT_EQ(renderer.render(frame), "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2Jx");
  renderer.forget();
  EXPECT_EQ(renderer.render(frame), "\x1b[?25l\x1b[0;37;40m\x1b[H\x1b[2Jx");
  // A taller terminal has a line under the grid for the cursor.
  ScreenRenderer tall(xterm256(), 30, 80);
  EXPECT_EQ(tall.leave(), "\x1b(B\x1b[m\x1b[?12l\x1b[?25h\x1b[26;1H");
}

TEST(TerminalCaps, AnsiColoursAreRecognisedFromTheirStrings) {
  TerminalCaps caps = xterm256();
  EXPECT_TRUE(hasAnsiColors(caps));
  EXPECT_TRUE(hasAnsiColors(screen8()));
  caps.foreground = "\x1b[38;5;%p1%dm";
  EXPECT_FALSE(hasAnsiColors(caps));
  // Bright backgrounds too, now that a palette can ask for them.
  caps = xterm256();
  caps.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e48;5;%p1%d%;m";
  EXPECT_FALSE(hasAnsiColors(caps));
  caps = screen8();
  caps.colors = 0;
  EXPECT_FALSE(hasAnsiColors(caps));
  EXPECT_EQ(withoutPadding("\x1b[H\x1b[J$<50>"), "\x1b[H\x1b[J");
  EXPECT_EQ(withoutPadding("a$<2*/>b$"), "ab$");
}

TEST(TerminalPen, TerminfoStringsServeWhereSetafIsNotAnsi) {
  TerminalCaps caps = screen8();
  caps.foreground = "<f%p1%d>";
  caps.background = "<b%p1%d>";
  EXPECT_EQ(penChange(caps, false, std::nullopt, penOf(console::pcAttribute(14, 1), 8)),
            "\x1b[m\x0f\x1b[39;49m\x1b[1m<f3><b4>");
  EXPECT_EQ(penChange(caps, false, penOf(console::pcAttribute(14, 1), 8),
                      penOf(console::pcAttribute(6, 1), 8)),
            "\x1b[m\x0f\x1b[39;49m<f3><b4>");
  EXPECT_EQ(penChange(caps, false, penOf(console::pcAttribute(6, 1), 8),
                      penOf(console::pcAttribute(2, 1), 8)),
            "<f2>");
}

}  // namespace
}  // namespace terminal
