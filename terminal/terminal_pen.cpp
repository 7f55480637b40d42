#include "terminal/terminal_pen.h"

#include "qbasic/pc_colors.h"

namespace terminal {
namespace {

// Whether going from `from` to `to` needs everything reset first: attributes cannot be
// switched off one by one with terminfo's strings, nor colours returned to the terminal's own.
bool needsReset(const std::optional<Pen>& from, const Pen& to) {
  if (!from) return true;
  return (from->bold && !to.bold) || (from->blink && !to.blink) ||
         (from->foreground >= 0 && to.foreground < 0) ||
         (from->background >= 0 && to.background < 0);
}

std::string ansiChange(const Pen& from, const Pen& to, bool reset) {
  std::string params;
  auto add = [&params](int code) {
    if (!params.empty()) params += ';';
    params += std::to_string(code);
  };
  Pen now = reset ? Pen{} : from;
  if (reset) add(qbasic::kSgrReset);
  if (to.bold && !now.bold) add(qbasic::kSgrBold);
  if (to.blink && !now.blink) add(qbasic::kSgrBlink);
  if (to.foreground >= 0 && to.foreground != now.foreground) add(qbasic::sgrText(to.foreground));
  if (to.background >= 0 && to.background != now.background)
    add(qbasic::sgrBackground(to.background));
  return params.empty() ? std::string() : "\x1b[" + params + "m";
}

std::string ownChange(const TerminalCaps& caps, const Pen& from, const Pen& to, bool reset) {
  std::string bytes;
  Pen now = from;
  if (reset) {
    bytes += caps.attributesOff;
    if (!caps.originalColors.empty() && caps.colors >= 8) bytes += caps.originalColors;
    now = Pen{};
  }
  if (to.bold && !now.bold) bytes += caps.bold;
  if (to.blink && !now.blink) bytes += caps.blink;
  if (to.foreground >= 0 && to.foreground != now.foreground)
    bytes += expandCapability(caps.foreground, to.foreground);
  if (to.background >= 0 && to.background != now.background)
    bytes += expandCapability(caps.background, to.background);
  return bytes;
}

}  // namespace

Pen penOf(std::uint8_t attr, const qbasic::Palette& palette, int colors) {
  Pen pen;
  pen.blink = (attr & 128) != 0;
  if (colors < 8) return pen;
  int text = qbasic::pcColorShown(palette, attr & 15);
  int back = qbasic::pcColorShown(palette, (attr >> 4) & 7);
  if (colors >= 16) {
    pen.foreground = qbasic::ansiOfPc(text);
    pen.background = qbasic::ansiOfPc(back);
  } else {
    pen.foreground = qbasic::ansiOfPc(text & 7);
    pen.bold = (text & 8) != 0;
    pen.background = qbasic::ansiOfPc(back & 7);
  }
  return pen;
}

std::string penChange(const TerminalCaps& caps, bool ansi, const std::optional<Pen>& from,
                      const Pen& to) {
  if (from && *from == to) return {};
  bool reset = needsReset(from, to);
  Pen now = from.value_or(Pen{});
  return ansi ? ansiChange(now, to, reset) : ownChange(caps, now, to, reset);
}

}  // namespace terminal
