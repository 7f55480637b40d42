#include "tests/soak/screen_kinds.h"

#include <array>
#include <optional>
#include <vector>

#include "builder/builder_context.h"
#include "builder/success_panel.h"
#include "frontend/dos_window.h"
#include "frontend/panels.h"
#include "help/tutorial_menu.h"
#include "help/tutorial_texts.h"

namespace soak {
namespace {

using console::ScreenBuffer;

constexpr std::string_view kNames[kScreenKindCount] = {
    "welcome panel",   "main menu",      "main menu OK",       "tutorial menu",
    "tutorial screen", "builder prompt", "wizard prompt",      "Redo from start re-ask",
    "error panel",     "SUCCESS panel",  "DOS command window", "DOS command output",
    "unknown",
};

constexpr std::string_view kRedo = "Redo from start";
// How far above the cursor a prompt may stand: an answer of 255 characters behind the
// longest prompt covers five rows.
constexpr int kPromptRows = 5;

// Whether the row holds the ASCII text from the column on.
bool textAt(const ScreenBuffer& screen, int row, int column, std::string_view text) {
  if (row < 1 || row > ScreenBuffer::kRows) return false;
  if (column - 1 + static_cast<int>(text.size()) > ScreenBuffer::kColumns) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (screen.cell(row, column + static_cast<int>(i)).ch != static_cast<unsigned char>(text[i]))
      return false;
  return true;
}

bool blankFrom(const ScreenBuffer& screen, int row, int column) {
  for (int c = column; c <= ScreenBuffer::kColumns; ++c)
    if (screen.cell(row, c).ch != U' ') return false;
  return true;
}

// A dialog, recognised by its title row where the panel puts it and, for the panels that
// wait for a key, the OK button's label. Answers that the main menu asks again ("Redo from
// start") scroll it up, as far as off the screen: `scrolls` lets any of its rows with text
// stand at or above its place, and lets the OK button drawn after them stand alone.
struct PanelKind {
  ScreenKind kind;
  bool prompt;
  const console::Panel* panel;
  std::optional<console::OkButton> ok;
  bool scrolls = false;
};

// Tried in this order: a panel drawn over another (the error panel over anything, the DOS
// window over the main menu) comes before the one under it, and the welcome panel before
// the main menu with the same OK button.
const std::vector<PanelKind>& panelKinds() {
  static const std::vector<PanelKind> kinds = {
      {ScreenKind::ErrorPanel, false, &frontend::errorPanelBox(), frontend::kErrorOk},
      {ScreenKind::SuccessPanel, false, &builder::successPanel(), builder::kSuccessOk},
      {ScreenKind::DosWindow, true, &frontend::dosShellPanel(), std::nullopt},
      {ScreenKind::WelcomePanel, false, &frontend::welcomePanel(), frontend::kWelcomeOk},
      {ScreenKind::MainMenuOk, false, &frontend::mainMenuPanel(), frontend::kMainMenuOk, true},
      {ScreenKind::MainMenu, true, &frontend::mainMenuPanel(), std::nullopt, true},
  };
  return kinds;
}

bool hasLetters(std::string_view row) {
  for (char ch : row)
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return true;
  return false;
}

bool showsPanel(const ScreenBuffer& screen, const PanelKind& kind) {
  const console::Panel& panel = *kind.panel;
  if (kind.ok && !textAt(screen, kind.ok->row + 1, kind.ok->column, "| OK |")) return false;
  if (textAt(screen, panel.top, panel.left, panel.rows.front())) return true;
  if (!kind.scrolls) return false;
  if (kind.ok) return true;
  for (int k = 0; k < static_cast<int>(panel.rows.size()); ++k) {
    if (!hasLetters(panel.rows[k])) continue;
    for (int row = panel.top + k - 1; row >= 1; --row)
      if (textAt(screen, row, panel.left, panel.rows[k])) return true;
  }
  return false;
}

// A tutorial screen fills rows 1 to 24 with its lines and blanks.
bool showsTutorialScreen(const ScreenBuffer& screen) {
  for (int number = 1; number <= help::kTutorialCount; ++number)
    for (help::TutorialScreen lines : help::tutorialScreens(number)) {
      bool same = true;
      for (int row = 1; row <= ScreenBuffer::kTextRows && same; ++row) {
        std::string_view line =
            row <= static_cast<int>(lines.size()) ? lines[row - 1] : std::string_view{};
        same = textAt(screen, row, 1, line) &&
               blankFrom(screen, row, static_cast<int>(line.size()) + 1);
      }
      if (same) return true;
    }
  return false;
}

// The prompts that start a row of their own: the tutorial menu's, the modules' and the
// wizards'. The longest one that starts the row and whose row above fits wins.
struct RowPrompt {
  std::string_view text;
  ScreenKind kind;
  int module = -1;
  const KnownPrompt* prompt = nullptr;
  std::string_view above;
};

const std::vector<RowPrompt>& rowPrompts() {
  static const std::vector<RowPrompt> prompts = [] {
    std::vector<RowPrompt> all;
    all.push_back({help::kTutorialMenuPrompt, ScreenKind::TutorialMenu, -1, nullptr, {}});
    const std::array<const builder::ModuleTable*, 4> modules = {
        &builder::beforeStartModule(), &builder::startModule(), &builder::windowMakingModule(),
        &builder::endingModule()};
    for (int m = 0; m < static_cast<int>(modules.size()); ++m)
      all.push_back({modules[m]->prompt, ScreenKind::BuilderPrompt, m, nullptr, {}});
    for (const KnownPrompt& prompt : wizardPrompts())
      all.push_back({prompt.text, ScreenKind::WizardPrompt, -1, &prompt, prompt.above});
    return all;
  }();
  return prompts;
}

const RowPrompt* promptOfRow(const ScreenBuffer& screen, int row) {
  const RowPrompt* best = nullptr;
  for (const RowPrompt& prompt : rowPrompts()) {
    if (!textAt(screen, row, 1, prompt.text)) continue;
    if (!prompt.above.empty() && !textAt(screen, row - 1, 1, prompt.above)) continue;
    bool better = best == nullptr || prompt.text.size() > best->text.size() ||
                  (prompt.text.size() == best->text.size() && !prompt.above.empty());
    if (better) best = &prompt;
  }
  return best;
}

// The row the answer being typed began on: the cursor's or one above it when the answer
// wrapped, or row 25, whose echo goes on from row 24.
std::optional<int> promptRow(const ScreenBuffer& screen, const RowPrompt** found) {
  std::vector<int> rows;
  for (int row = screen.cursorRow(); row >= 1 && row > screen.cursorRow() - kPromptRows; --row)
    rows.push_back(row);
  if (screen.cursorRow() == ScreenBuffer::kTextRows) rows.push_back(ScreenBuffer::kRows);
  for (int row : rows)
    if ((*found = promptOfRow(screen, row)) != nullptr) return row;
  return std::nullopt;
}

}  // namespace

std::string_view nameOf(ScreenKind kind) { return kNames[static_cast<int>(kind)]; }

ScreenState classify(const ScreenBuffer& screen) {
  const bool prompt = screen.cursorVisible();
  for (const PanelKind& kind : panelKinds()) {
    if (kind.prompt != prompt || !showsPanel(screen, kind)) continue;
    ScreenState state{kind.kind, kind.kind};
    if (prompt && textAt(screen, screen.cursorRow() - 1, 1, kRedo))
      state.kind = ScreenKind::RedoFromStart;
    return state;
  }
  if (!prompt) {
    if (screen.displayMode() == 12) return {ScreenKind::DosOutput, ScreenKind::DosOutput};
    if (showsTutorialScreen(screen))
      return {ScreenKind::TutorialScreen, ScreenKind::TutorialScreen};
    return {};
  }
  const RowPrompt* found = nullptr;
  std::optional<int> row = promptRow(screen, &found);
  if (!row) return {};
  ScreenState state{found->kind, found->kind, found->module, found->prompt};
  if (textAt(screen, *row - 1, 1, kRedo)) state.kind = ScreenKind::RedoFromStart;
  return state;
}

}  // namespace soak
