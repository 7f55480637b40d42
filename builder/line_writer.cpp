#include "builder/line_writer.h"

#include <cmath>

namespace builder {

std::uint32_t passCount(float limit) {
  if (!(limit >= 1)) return 0;
  if (limit >= static_cast<float>(kPassCountCap)) return kPassCountCap;
  return static_cast<std::uint32_t>(std::floor(limit));
}

std::string repeated(std::string_view piece, float count) {
  const std::uint32_t passes = passCount(count);
  if (piece.size() == 1) return std::string(passes, piece[0]);
  std::string text;
  text.reserve(piece.size() * passes);
  for (std::uint32_t i = 0; i < passes; ++i) text += piece;
  return text;
}

void LineWriter::line(Pieces pieces) {
  // A closed channel fails before the first piece, so a refused line leaves nothing behind.
  file_.writeLinePieces({pieces.begin(), pieces.size()});
}

void LineWriter::lines(std::initializer_list<Pieces> lines) {
  for (Pieces pieces : lines) line(pieces);
}

}  // namespace builder
