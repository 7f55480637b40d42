#pragma once

#include <span>
#include <string_view>

#include "builder/builder_context.h"

namespace builder {

// The fixed help texts of a module: its list# lines (after the leading empty line) and its
// qcommand module line.
struct ModuleTexts {
  std::span<const std::string_view> listLines;
  std::string_view moduleLine;
};

const ModuleTexts& textsOf(Module module);

}  // namespace builder
