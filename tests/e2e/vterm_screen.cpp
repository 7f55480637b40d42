#include "tests/e2e/vterm_screen.h"

#include <vterm.h>

#include "console/screen_buffer.h"
#include "qbasic/pc_palette.h"
#include "terminal/color_match.h"

namespace e2e {
namespace {

std::string cellText(const VTermScreenCell& cell) {
  if (cell.chars[0] == 0) return " ";
  std::string text;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i)
    text += console::encodeUtf8(static_cast<char32_t>(cell.chars[i]));
  return text;
}

}  // namespace

struct VtermCallbacks {
  static int moveCursor(VTermPos pos, VTermPos, int visible, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    self->cursorRow_ = pos.row + 1;
    self->cursorColumn_ = pos.col + 1;
    self->cursorVisible_ = visible != 0;
    return 1;
  }
  static int termProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->alternateScreen_ = value->boolean != 0;
    return 1;
  }
  static int pushLine(int columns, const VTermScreenCell* cells, void* user) {
    std::string row;
    for (int column = 0; column < columns; ++column) row += cellText(cells[column]);
    static_cast<VtermScreen*>(user)->scrolledOff_.push_back(row);
    return 1;
  }
  static void output(const char* bytes, size_t length, void* user) {
    static_cast<VtermScreen*>(user)->replies_.append(bytes, length);
  }
};

namespace {
// libvterm keeps the pointer, so the table must outlive every screen.
const VTermScreenCallbacks kScreenCallbacks{
    .damage = nullptr,
    .moverect = nullptr,
    .movecursor = VtermCallbacks::moveCursor,
    .settermprop = VtermCallbacks::termProp,
    .bell = nullptr,
    .resize = nullptr,
    .sb_pushline = VtermCallbacks::pushLine,
    .sb_popline = nullptr,
};
}  // namespace

VtermScreen::VtermScreen(int rows, int columns) : rows_(rows), columns_(columns) {
  vt_ = vterm_new(rows, columns);
  vterm_set_utf8(vt_, 1);  // before the reset, which picks the encoding
  vterm_output_set_callback(vt_, VtermCallbacks::output, this);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  vterm_screen_set_damage_merge(screen_, VTERM_DAMAGE_SCROLL);
  vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vt_); }

void VtermScreen::feed(std::string_view bytes) {
  vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

std::string VtermScreen::takeReplies() {
  std::string replies;
  replies.swap(replies_);
  return replies;
}

void VtermScreen::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vt_, rows, columns);
  vterm_screen_flush_damage(screen_);
}

void VtermScreen::scribble() {
  std::string fill = "\x1b[0m\x1b[H\x1b[2J";
  for (int row = 1; row <= rows_; ++row) {
    fill += "\x1b[" + std::to_string(row) + ";1H";
    fill += std::string(static_cast<std::size_t>(columns_), '#');
  }
  feed(fill + "\x1b[H");
}

TerminalCell VtermScreen::cell(int row, int column) const {
  VTermScreenCell raw{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &raw);
  TerminalCell cell;
  cell.text = cellText(raw);
  cell.bold = raw.attrs.bold != 0;
  cell.blink = raw.attrs.blink != 0;
  cell.reverse = raw.attrs.reverse != 0;
  auto map = [this](VTermColor color, bool background) {
    if (background ? VTERM_COLOR_IS_DEFAULT_BG(&color) : VTERM_COLOR_IS_DEFAULT_FG(&color))
      return -1;
    if (VTERM_COLOR_IS_INDEXED(&color) && color.indexed.idx < 16)
      return terminal::pcColorOfIndex(color.indexed.idx);
    vterm_screen_convert_color_to_rgb(screen_, &color);
    return qbasic::pcColorOfRgb(color.rgb.red, color.rgb.green, color.rgb.blue);
  };
  cell.textColor = map(raw.fg, false);
  cell.background = map(raw.bg, true);
  return cell;
}

std::string VtermScreen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += cell(row, column).text;
  return text;
}

std::string VtermScreen::text() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) text += rowText(row) + "\n";
  return text;
}

bool VtermScreen::contains(std::string_view needle) const {
  return text().find(needle) != std::string::npos;
}

bool VtermScreen::cursorKeysInApplicationMode() {
  std::string pending = takeReplies();
  vterm_keyboard_key(vt_, VTERM_KEY_UP, VTERM_MOD_NONE);
  bool application = takeReplies() == "\x1bOA";
  replies_ = pending;
  return application;
}

}  // namespace e2e
