#include "console/terminal_caps.h"

#include <term.h>
#include <unistd.h>

// term.h names every capability as a macro; these names are ours here.
#undef lines
#undef columns
#undef bell

#include "console/system_failure.h"

namespace console {
namespace {

std::string stringCapability(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return {};
  return withoutPadding(text);
}

int numberCapability(const char* name, int otherwise) {
  int number = tigetnum(name);
  return number >= 0 ? number : otherwise;
}

bool flagCapability(const char* name) { return tigetflag(name) > 0; }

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
  const char* text = tiparm(capability.c_str(), first, second);
  return text == nullptr ? std::string() : std::string(text);
}

bool hasAnsiColors(const TerminalCaps& caps) {
  if (caps.colors < 8 || caps.foreground.empty() || caps.background.empty()) return false;
  int brightest = caps.colors >= 16 ? 16 : 8;
  for (int index = 0; index < brightest; ++index) {
    std::string digit = std::to_string(index % 8);
    std::string text = index < 8 ? "\x1b[3" + digit + "m" : "\x1b[9" + digit + "m";
    if (expandCapability(caps.foreground, index) != text) return false;
    if (index < 8 && expandCapability(caps.background, index) != "\x1b[4" + digit + "m")
      return false;
  }
  return true;
}

TerminalCaps terminalCapsOf(const char* type) {
  int error = 0;
  if (setupterm(type, STDOUT_FILENO, &error) != 0) throw SystemFailure("cannot start the terminal");
  TerminalCaps caps;
  caps.colors = numberCapability("colors", 0);
  caps.backColorErase = flagCapability("bce");
  caps.autoMargins = flagCapability("am");
  caps.wrapsLate = flagCapability("xenl");
  caps.lines = numberCapability("lines", 24);
  caps.columns = numberCapability("cols", 80);
  caps.cursorAddress = stringCapability("cup");
  caps.home = stringCapability("home");
  caps.carriageReturn = stringCapability("cr");
  caps.down1 = stringCapability("cud1");
  caps.up1 = stringCapability("cuu1");
  caps.right1 = stringCapability("cuf1");
  caps.left1 = stringCapability("cub1");
  caps.down = stringCapability("cud");
  caps.up = stringCapability("cuu");
  caps.right = stringCapability("cuf");
  caps.left = stringCapability("cub");
  caps.column = stringCapability("hpa");
  caps.row = stringCapability("vpa");
  caps.eraseChars = stringCapability("ech");
  caps.eraseLine = stringCapability("el");
  caps.repeat = stringCapability("rep");
  caps.attributesOff = stringCapability("sgr0");
  caps.bold = stringCapability("bold");
  caps.blink = stringCapability("blink");
  caps.foreground = stringCapability("setaf");
  caps.background = stringCapability("setab");
  caps.originalColors = stringCapability("op");
  caps.cursorHidden = stringCapability("civis");
  caps.cursorNormal = stringCapability("cnorm");
  caps.clearScreen = stringCapability("clear");
  caps.bell = stringCapability("bel");
  del_curterm(cur_term);
  return caps;
}

}  // namespace console
