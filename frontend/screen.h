#pragma once

namespace frontend {

// The screens of quillmar: each screen's function returns the one that follows, so the
// program is one loop and nothing nests however often the user goes round.
enum class Screen { MainMenu, Builder, Tutorials, DosWindow };

}  // namespace frontend
