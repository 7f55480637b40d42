#pragma once

#include <span>
#include <string_view>

#include "console/screen_buffer.h"
#include "tests/soak/known_prompts.h"

namespace soak {

// The screens quillmar can wait on, in the order the histogram of a run lists them.
enum class ScreenKind {
  WelcomePanel,
  MainMenu,
  MainMenuOk,
  TutorialMenu,
  TutorialScreen,
  BuilderPrompt,
  WizardPrompt,
  RedoFromStart,
  ErrorPanel,
  SuccessPanel,
  DosWindow,
  DosOutput,
  Unknown,
};
inline constexpr int kScreenKindCount = static_cast<int>(ScreenKind::Unknown) + 1;

std::string_view nameOf(ScreenKind kind);

// What a wait shows. A re-ask after "Redo from start" is of kind RedoFromStart, and `asks`
// tells the screen it re-asks (otherwise it equals `kind`). For a builder prompt, the module
// it belongs to (0 to 3, in the order of the builder's modules); for a wizard prompt, the
// prompt.
struct ScreenState {
  ScreenKind kind = ScreenKind::Unknown;
  ScreenKind asks = ScreenKind::Unknown;
  int module = -1;
  const KnownPrompt* prompt = nullptr;
};

// Tells which of quillmar's screens the model shows while the program waits: a wait for an
// answer shows the cursor, a wait for a key does not.
ScreenState classify(const console::ScreenBuffer& screen);

}  // namespace soak
