#pragma once

#include <string>

namespace console {

// Where the program's last screen stays visible after it ends. A curses session normally
// draws on the terminal's alternate screen, which vanishes at the end; these keep the
// drawing on the main screen, the way the console this program comes from behaves.

// Right after newterm: leaves the alternate screen that newterm entered, clears the main
// one and keeps curses from switching again, at suspend and resume too. newterm loads a
// fresh terminfo entry, so the switch strings can only be taken away after it.
void keepMainScreen();

// Right after endwin: puts the cursor on the line under the 80 x 25 grid, scrolling the
// terminal by one line when it has no line under it, so a shell prompt does not cover it.
void placeCursorBelowGrid(int terminalRows);

// The bytes that undo curses' settings on the terminal (attributes, colours, cursor shape,
// keypad mode), for a handler that cannot call curses.
std::string terminalResetBytes();

}  // namespace console
