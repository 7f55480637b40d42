#pragma once

namespace terminal {

// The PC colour (0 to 15) nearest to a terminal colour of 256: ANSI indexes 0 to 15 swap
// their red and blue bits, the colour cube and the greys go to the closest PC colour. For
// RGB colours, qbasic::pcColorOfRgb.
int pcColorOfIndex(int index);

}  // namespace terminal
