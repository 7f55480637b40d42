#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "tests/soak/screen_kinds.h"

namespace soak {

// Chooses the keys for the screen a wait shows, biased so that a run gets deep: at a prompt
// an answer that fits it (a keyword of the module's table, a small number, a choice the
// wizard knows, a file name) and then Enter, now and then after random keys that Escape
// clears again; at a key wait a single key of any kind. Seeded: the same seed and the same
// screens give the same keys.
class KeyPlanner {
 public:
  explicit KeyPlanner(std::uint64_t seed) : random_(seed) {}

  // The keys to answer the screen with. fileOpen tells whether output channel #1 is open,
  // which decides whether open# is worth typing.
  std::vector<console::Key> plan(const ScreenState& screen, bool fileOpen);

  // A number below n, from the planner's own sequence.
  std::uint64_t below(std::uint64_t n) { return random_() % n; }

 private:
  bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  std::string answerFor(const ScreenState& screen, bool fileOpen);
  std::string moduleAnswer(int module, bool fileOpen);
  std::string wizardAnswer(const KnownPrompt& prompt);
  std::string numberAnswer();
  std::string textAnswer(bool commas);
  std::string randomText(std::size_t length);
  console::Key randomKey();
  console::Key specialKey();

  std::mt19937_64 random_;
};

}  // namespace soak
