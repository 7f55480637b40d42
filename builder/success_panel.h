#pragma once

#include "console/panel.h"

namespace builder {

// The dialog that saveXcopy shows over the builder's screen once the trailer is written.
const console::Panel& successPanel();

inline constexpr console::OkButton kSuccessOk{16, 37, {15, 4}, {0, 0}};

}  // namespace builder
