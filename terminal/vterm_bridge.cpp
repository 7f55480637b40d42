#include "terminal/vterm_bridge.h"

#include <vterm.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "console/system_failure.h"
#include "qbasic/pc_palette.h"
#include "terminal/color_match.h"
#include "terminal/unread_keys.h"

namespace terminal {
namespace {

std::optional<int> pcColorOf(const VTermColor& color, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color))
    return std::nullopt;
  if (VTERM_COLOR_IS_INDEXED(&color)) return pcColorOfIndex(color.indexed.idx);
  return qbasic::pcColorOfRgb(color.rgb.red, color.rgb.green, color.rgb.blue);
}

int clampRow(int row) { return std::clamp(row, 0, console::ScreenBuffer::kRows); }
int clampColumn(int column) { return std::clamp(column, 0, console::ScreenBuffer::kColumns); }

// libvterm's terminal, of the size of the model.
VTerm* newVterm() {
  VTerm* vterm = vterm_new(console::ScreenBuffer::kRows, console::ScreenBuffer::kColumns);
  if (vterm == nullptr) throw console::SystemFailure("cannot make a terminal for the command");
  return vterm;
}

}  // namespace

// libvterm's state callbacks, each acting on the model of the bridge in `user`.
struct VtermCallbacks {
  static VtermBridge& of(void* user) { return *static_cast<VtermBridge*>(user); }

  static int putGlyph(VTermGlyphInfo* info, VTermPos pos, void* user) {
    VtermBridge& bridge = of(user);
    if (pos.row < 0 || pos.row >= console::ScreenBuffer::kRows || pos.col < 0 ||
        pos.col >= console::ScreenBuffer::kColumns)
      return 1;
    char32_t ch = info->chars[0] == 0 ? U' ' : static_cast<char32_t>(info->chars[0]);
    std::uint8_t attr = bridge.penAttribute();
    bridge.screen_.cell(pos.row + 1, pos.col + 1) = console::Cell{ch, attr};
    // The model holds one character per cell: the second half of a wide one stays blank.
    for (int k = 1; k < info->width && pos.col + k < console::ScreenBuffer::kColumns; ++k)
      bridge.screen_.cell(pos.row + 1, pos.col + k + 1) = console::Cell{U' ', attr};
    // A glyph in the last column leaves the cursor behind it, as the model's own printing
    // does; libvterm reports the cursor on that column until the next glyph wraps.
    bool lastColumn = pos.col + info->width >= console::ScreenBuffer::kColumns;
    bridge.wrapPendingRow_ = lastColumn ? std::optional<int>(pos.row) : std::nullopt;
    bridge.screen_.moveCursor(pos.row + 1, std::clamp(pos.col + info->width + 1, 1, 81));
    return 1;
  }

  static int moveCursor(VTermPos pos, VTermPos, int, void* user) {
    VtermBridge& bridge = of(user);
    int row = std::clamp(pos.row + 1, 1, console::ScreenBuffer::kRows);
    int column = std::clamp(pos.col + 1, 1, console::ScreenBuffer::kColumns);
    if (bridge.wrapPendingRow_ == pos.row && column == console::ScreenBuffer::kColumns)
      column = console::ScreenBuffer::kColumns + 1;
    else
      bridge.wrapPendingRow_.reset();
    bridge.screen_.moveCursor(row, column);
    return 1;
  }

  static int moveRect(VTermRect dest, VTermRect src, void* user) {
    console::ScreenBuffer& screen = of(user).screen_;
    int rows = dest.end_row - dest.start_row;
    int columns = dest.end_col - dest.start_col;
    // Copy through a temporary, since the two rectangles overlap when text scrolls.
    std::vector<console::Cell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(rows * columns, 0)));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        cells.push_back(screen.cell(src.start_row + r + 1, src.start_col + c + 1));
    std::size_t k = 0;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        screen.cell(dest.start_row + r + 1, dest.start_col + c + 1) = cells[k++];
    return 1;
  }

  static int erase(VTermRect rect, int, void* user) {
    VtermBridge& bridge = of(user);
    console::Cell blank{U' ', bridge.penAttribute()};
    for (int row = clampRow(rect.start_row); row < clampRow(rect.end_row); ++row)
      for (int column = clampColumn(rect.start_col); column < clampColumn(rect.end_col); ++column)
        bridge.screen_.cell(row + 1, column + 1) = blank;
    return 1;
  }

  static int initPen(void* user) {
    of(user).pen_ = VtermBridge::Pen{};
    return 1;
  }

  static int setPenAttr(VTermAttr attr, VTermValue* value, void* user) {
    VtermBridge::Pen& pen = of(user).pen_;
    switch (attr) {
      case VTERM_ATTR_BOLD:
        pen.bold = value->boolean != 0;
        break;
      case VTERM_ATTR_BLINK:
        pen.blink = value->boolean != 0;
        break;
      case VTERM_ATTR_REVERSE:
        pen.reverse = value->boolean != 0;
        break;
      case VTERM_ATTR_FOREGROUND:
        pen.text = pcColorOf(value->color, true);
        break;
      case VTERM_ATTR_BACKGROUND:
        pen.background = pcColorOf(value->color, false);
        break;
      default:
        break;  // the PC screen has no underline, italics or fonts
    }
    return 1;
  }

  static int setTermProp(VTermProp prop, VTermValue* value, void* user) {
    if (prop == VTERM_PROP_CURSORVISIBLE) of(user).screen_.setCursorVisible(value->boolean != 0);
    return 1;
  }

  static int bell(void* user) {
    if (of(user).bell_) of(user).bell_();
    return 1;
  }

  static void output(const char* bytes, std::size_t length, void* user) {
    VtermBridge& bridge = of(user);
    std::string_view sent(bytes, length);
    if (!bridge.keys_.take(sent)) bridge.replies_(sent);
  }

  // Unset entries make libvterm fall back: a scroll becomes moverect plus erase.
  static constexpr VTermStateCallbacks kTable{
      .putglyph = putGlyph,
      .movecursor = moveCursor,
      .scrollrect = nullptr,
      .moverect = moveRect,
      .erase = erase,
      .initpen = initPen,
      .setpenattr = setPenAttr,
      .settermprop = setTermProp,
      .bell = bell,
      .resize = nullptr,
      .setlineinfo = nullptr,
  };
};

VtermBridge::VtermBridge(console::ScreenBuffer& screen, Replies replies, std::function<void()> bell)
    : screen_(screen),
      replies_(std::move(replies)),
      bell_(std::move(bell)),
      defaultText_(screen.textColor()),
      defaultBackground_(screen.backColor()),
      vterm_(newVterm()) {
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, VtermCallbacks::output, this);
  VTermState* state = vterm_obtain_state(vterm_);
  // The hard reset erases the whole terminal: it runs before the callbacks, so the model keeps
  // what it shows.
  vterm_state_reset(state, 1);
  vterm_state_set_callbacks(state, &VtermCallbacks::kTable, this);
  // Row 25 lies outside the text area, so the command scrolls rows 1 to 24 only, and it starts
  // where our own printing stands.
  if (screen_.cursorColumn() > console::ScreenBuffer::kColumns) screen_.endLine();
  const std::string start = VtermInputFilter::textRegion() + "\x1b[" +
                            std::to_string(screen_.cursorRow()) + ";" +
                            std::to_string(screen_.cursorColumn()) + "H";
  vterm_input_write(vterm_, start.data(), start.size());
}

VtermBridge::~VtermBridge() { vterm_free(vterm_); }

void VtermBridge::write(std::string_view bytes) {
  std::string kept = filter_.filter(bytes);
  vterm_input_write(vterm_, kept.data(), kept.size());
}

std::string VtermBridge::keyBytes(const console::Key& key) { return keys_.bytesOf(key); }

std::vector<console::Key> VtermBridge::keysOf(std::string_view bytes) {
  return keysOfUnread(bytes, [this](const console::Key& key) { return keys_.bytesOf(key); });
}

std::uint8_t VtermBridge::penAttribute() const {
  int text = pen_.text ? *pen_.text : defaultText_ % 16;
  if (pen_.text && pen_.bold && text < 8) text += 8;
  int background = pen_.background ? *pen_.background : defaultBackground_;
  bool blink = pen_.blink || (!pen_.text && defaultText_ >= 16);
  if (pen_.reverse) std::swap(text, background);
  return console::pcAttribute(text + (blink ? 16 : 0), background);
}

}  // namespace terminal
