// PALETTE: what the colour numbers 0 to 15 show. In the text mode each takes one of the EGA's
// 64 colours, in mode 12 any of the VGA's, given as 65536 * blue + 256 * green + red. Every
// cell of a number changes at once, those already drawn too.
#include <vector>

#include "preview/qbasic_interpreter.h"
#include "qbasic/pc_palette.h"

namespace preview {

// The colour a PALETTE number takes in the present mode; a fault for one outside it.
std::uint32_t QBasicInterpreter::paletteRgb(int number, std::int64_t color) const {
  if (number < 0 || number > 15) throw BasicFault("Illegal function call");
  if (screen_.displayMode() == 12) {
    if (!qbasic::isVgaColor(color)) throw BasicFault("Illegal function call");
    return qbasic::vgaRgb(color);
  }
  if (color < 0 || color >= qbasic::kEgaColors) throw BasicFault("Illegal function call");
  return qbasic::egaRgb(static_cast<int>(color));
}

void QBasicInterpreter::doPalette(const Statement& s) {
  ++drawn_;
  if (s.arguments.empty()) return screen_.resetPalette();
  int number = wholeArgument(evaluate(s.arguments[0]));
  std::uint32_t rgb = paletteRgb(number, longArgument(evaluate(s.arguments[1])));
  screen_.setPaletteColor(number, rgb);
}

// PALETTE USING array(first): the colours of the numbers 0 to 15 from 16 elements, in the
// order QuickBasic keeps them (the first subscript the fastest: a(0, 0), a(1, 0) and on);
// one of -1 leaves its number as it is.
void QBasicInterpreter::doPaletteUsing(const Statement& s) {
  ++drawn_;
  const Expr& first = s.targets[0];
  ArrayValue& array = arrayOf(first.scope, first.slot);
  std::size_t start = 0;
  if (!first.operands.empty()) {
    const Value& at = element(first);  // may dimension the array, so it comes first
    start = static_cast<std::size_t>(&at - array.elements.data());
  } else if (array.bounds.empty()) {
    throw BasicFault("Subscript out of range");
  }
  // The subscripts of the first element, each counted from its lowest, from its place among
  // the elements (which this interpreter keeps with the last subscript the fastest).
  std::vector<std::size_t> sizes;
  for (auto [low, high] : array.bounds) sizes.push_back(static_cast<std::size_t>(high - low + 1));
  std::vector<std::size_t> index(sizes.size());
  for (std::size_t d = sizes.size(); d-- > 0;) {
    index[d] = start % sizes[d];
    start /= sizes[d];
  }
  auto offset = [&] {
    std::size_t at = 0;
    for (std::size_t d = 0; d < sizes.size(); ++d) at = at * sizes[d] + index[d];
    return at;
  };
  // The element after, the first subscript the fastest; false past the last.
  auto next = [&] {
    for (std::size_t d = 0; d < sizes.size(); ++d) {
      if (++index[d] < sizes[d]) return true;
      index[d] = 0;
    }
    return false;
  };
  // All 16 are checked before any is set.
  qbasic::Palette palette = screen_.palette();
  for (int number = 0; number < 16; ++number) {
    if (number > 0 && !next()) throw BasicFault("Illegal function call");
    std::int64_t color = longArgument(array.elements[offset()]);
    if (color != -1) palette[static_cast<std::size_t>(number)] = paletteRgb(number, color);
  }
  for (int number = 0; number < 16; ++number)
    screen_.setPaletteColor(number, palette[static_cast<std::size_t>(number)]);
}

}  // namespace preview
