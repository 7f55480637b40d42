#pragma once

#include "console/panel.h"

namespace frontend {

// The dialogs of the front end, as data: texts, places and colours.
const console::Panel& welcomePanel();
const console::Panel& mainMenuPanel();
const console::Panel& errorPanelBox();
// The MS-DOS SHELL panel that the DOS command window asks in.
const console::Panel& dosShellPanel();

inline constexpr console::OkButton kWelcomeOk{17, 30, {15, 4}, {15, 9}};
inline constexpr console::OkButton kMainMenuOk{17, 30, {15, 4}, {15, 9}};
inline constexpr console::OkButton kErrorOk{16, 37, {15, 5}, {0, 0}};

struct FieldPlace {
  int row, column, width;
};
inline constexpr FieldPlace kMainMenuField{18, 30, 5};
inline constexpr FieldPlace kDosCommandField{13, 19, 45};

// The address on the welcome panel's website row.
inline constexpr const char* kWebsite = "quillmar.example.org";

}  // namespace frontend
