#include "terminal/terminal_caps.h"

// unibilium declares its functions for C only.
extern "C" {
#include <unibilium.h>
}

#include <algorithm>
#include <array>
#include <cstring>

namespace terminal {
namespace {

std::string stringCapability(const unibi_term* term, unibi_string name) {
  const char* text = unibi_get_str(term, name);
  return text == nullptr ? std::string() : withoutPadding(text);
}

int numberCapability(const unibi_term* term, unibi_numeric name, int otherwise) {
  int number = unibi_get_num(term, name);
  return number >= 0 ? number : otherwise;
}

}  // namespace

std::string withoutPadding(std::string_view capability) {
  std::string text;
  for (std::size_t at = 0; at < capability.size(); ++at) {
    if (capability[at] == '$' && at + 1 < capability.size() && capability[at + 1] == '<') {
      std::size_t end = capability.find('>', at);
      if (end != std::string_view::npos) {
        at = end;
        continue;
      }
    }
    text += capability[at];
  }
  return text;
}

std::string expandCapability(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  std::array<unibi_var_t, 9> parameters;
  parameters.fill(unibi_var_from_num(0));
  parameters[0] = unibi_var_from_num(first);
  parameters[1] = unibi_var_from_num(second);
  std::array<char, 128> text;
  std::size_t length = unibi_run(capability.c_str(), parameters.data(), text.data(), text.size());
  return std::string(text.data(), std::min(length, text.size()));
}

bool hasAnsiColors(const TerminalCaps& caps) {
  if (caps.colors < 8 || caps.foreground.empty() || caps.background.empty()) return false;
  int brightest = caps.colors >= 16 ? 16 : 8;
  for (int index = 0; index < brightest; ++index) {
    std::string digit = std::to_string(index % 8);
    std::string text = index < 8 ? "\x1b[3" + digit + "m" : "\x1b[9" + digit + "m";
    std::string back = index < 8 ? "\x1b[4" + digit + "m" : "\x1b[10" + digit + "m";
    if (expandCapability(caps.foreground, index) != text) return false;
    if (expandCapability(caps.background, index) != back) return false;
  }
  return true;
}

std::optional<TerminalCaps> readTerminalCaps(const char* type) {
  // A name with a slash would be a path to any file, not a terminal type.
  if (type == nullptr || std::strchr(type, '/') != nullptr) return std::nullopt;
  unibi_term* term = unibi_from_term(type);
  if (term == nullptr) return std::nullopt;
  auto text = [term](unibi_string name) { return stringCapability(term, name); };
  TerminalCaps caps;
  caps.hardCopy = unibi_get_bool(term, unibi_hard_copy) > 0;
  caps.genericType = unibi_get_bool(term, unibi_generic_type) > 0;
  caps.colors = numberCapability(term, unibi_max_colors, 0);
  caps.backColorErase = unibi_get_bool(term, unibi_back_color_erase) > 0;
  caps.autoMargins = unibi_get_bool(term, unibi_auto_right_margin) > 0;
  caps.wrapsLate = unibi_get_bool(term, unibi_eat_newline_glitch) > 0;
  caps.lines = numberCapability(term, unibi_lines, 24);
  caps.columns = numberCapability(term, unibi_columns, 80);
  caps.cursorAddress = text(unibi_cursor_address);
  caps.home = text(unibi_cursor_home);
  caps.carriageReturn = text(unibi_carriage_return);
  caps.down1 = text(unibi_cursor_down);
  caps.up1 = text(unibi_cursor_up);
  caps.right1 = text(unibi_cursor_right);
  caps.left1 = text(unibi_cursor_left);
  caps.down = text(unibi_parm_down_cursor);
  caps.up = text(unibi_parm_up_cursor);
  caps.right = text(unibi_parm_right_cursor);
  caps.left = text(unibi_parm_left_cursor);
  caps.column = text(unibi_column_address);
  caps.row = text(unibi_row_address);
  caps.eraseChars = text(unibi_erase_chars);
  caps.eraseLine = text(unibi_clr_eol);
  caps.repeat = text(unibi_repeat_char);
  caps.attributesOff = text(unibi_exit_attribute_mode);
  caps.bold = text(unibi_enter_bold_mode);
  caps.blink = text(unibi_enter_blink_mode);
  caps.foreground = text(unibi_set_a_foreground);
  caps.background = text(unibi_set_a_background);
  caps.originalColors = text(unibi_orig_pair);
  caps.cursorHidden = text(unibi_cursor_invisible);
  caps.cursorNormal = text(unibi_cursor_normal);
  caps.clearScreen = text(unibi_clear_screen);
  caps.bell = text(unibi_bell);
  unibi_destroy(term);
  return caps;
}

}  // namespace terminal
