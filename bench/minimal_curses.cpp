// minimal_curses: the smallest ncurses program that draws a panel of about the welcome
// panel's size and colours, then echoes what is typed at a prompt until Enter; the
// benchmark's yardstick for what a curses program costs.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_CTYPE, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_BLACK, COLOR_WHITE);
  init_pair(3, COLOR_WHITE, COLOR_RED);
  bkgd(COLOR_PAIR(1));
  erase();
  mvaddstr(0, 31, "WELCOME");
  attron(COLOR_PAIR(3));
  mvaddstr(4, 4, "+=======================| WELCOME |========================+");
  attron(COLOR_PAIR(2));
  for (int row = 5; row < 19; ++row) mvprintw(row, 4, "|%58s|", "");
  mvaddstr(5, 6, "     WELCOME TO THE MINIMAL CURSES PANEL");
  mvaddstr(7, 6, "A panel of about the size of the welcome panel, drawn over");
  mvaddstr(8, 6, "the whole 80 x 25 screen, and a prompt:");
  mvaddstr(19, 4, "+==========================================================+");
  attron(COLOR_PAIR(1));
  mvaddstr(17, 30, ">");
  refresh();
  for (int key = getch(); key != '\r' && key != '\n' && key != ERR; key = getch())
    if (key >= 0x20 && key < 0x7f) {
      addch(static_cast<chtype>(key));
      refresh();
    }
  endwin();
  return 0;
}
