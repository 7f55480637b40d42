#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/key.h"

namespace fuzzing {

// Turns fuzzer bytes into key presses. Bytes below 0x20 name the keys that are no
// characters (Enter is '\n' and '\r', Escape is 0x1b, Backspace 0x08, Tab 0x09, Ctrl+C 0x03),
// so that a corpus of typed text stays readable; every other run of bytes is typed as UTF-8,
// a byte that is no valid UTF-8 standing for itself.
std::vector<console::Key> keysOf(const std::uint8_t* data, std::size_t size);

}  // namespace fuzzing
