#pragma once

#include <string>

#include "console/key.h"

namespace frontend {

// A key as QuickBasic's INKEY$ spells it: a character as itself (UTF-8), Enter, Tab,
// Backspace and Escape as their control characters, a cursor, editing or function key as
// CHR$(0) followed by its scan code. Empty for a key INKEY$ has no spelling for.
std::string inkeyCode(const console::Key& key);

}  // namespace frontend
