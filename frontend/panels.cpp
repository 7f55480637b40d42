/*
 * Holds the dialogs as constant data: rows of text, a position and colours for each
 * console::Panel. Each function returns a reference to a static built on the first call and shared
 * by later ones, so a caller may keep it. The frames are part of the row texts, which means that
 * each row has to be padded by hand to the width of its panel.
 */
#include "frontend/panels.h"

#include <string>

namespace frontend {
namespace {

// 61 characters wide, like the rows of the welcome and menu panels, which share it; websiteRow()
// takes its length from here too.
constexpr std::string_view kBlank = "|                                                           |";
constexpr std::string_view kRule = "+-----------------------------------------------------------+";

std::string websiteRow() {
  std::string row = "|          ";
  row += kWebsite;
  // Pads the row to 60 characters so that the closing "|" lands in column 61. An address too long
  // for the row would be cut here, keeping the border in place.
  row.resize(kBlank.size() - 1, ' ');
  return row + "|";
}

}  // namespace

const console::Panel& welcomePanel() {
  // Static like the panel, so that the text lives as long as any view of it the rows may hold.
  static const std::string website = websiteRow();
  static const console::Panel panel{
      .desktop = true,
      .caption = "                               WELCOME",
      .top = 5,
      .left = 5,
      .titleColors = {15, 4},
      .bodyColors = {0, 7},
      .rows = {"+========================| WELCOME |========================+",
               "|      WELCOME TO Quillmar BUILDER 3.0                      |",
               "|   HERE ARE THE LIST OF CHANGES FROM VERSION 2.1           |", kBlank,
               "|    * interface:  qcommand command tells you in what module|",
               "|                  are you and commands in it.              |",
               "|    * Better help (running on windows) (fill$) and more... |",
               "|    * installation (progress) like bar, [x] mark-field     |",
               "|  see changes.txt that should be included in the zip file. |",
               "|             Quillmar BUILDER website:                     |", website, kBlank,
               kBlank, kBlank, kBlank, kBlank, kRule},
      .shadowWidth = 61,
      .closingColors = {15, 9}};
  return panel;
}

// mainMenu() compares the typed answer with these numbers as text, so renumbering a line means
// changing its table and its test for "4" as well. Counted from top 5, the field's row 18 is the
// fourteenth row, one of the blank ones below "4) Exit."; lines added above would push text into
// it.
const console::Panel& mainMenuPanel() {
  static const console::Panel panel{
      .desktop = true,
      .caption = "                           What to do?",
      .top = 5,
      .left = 5,
      .titleColors = {15, 4},
      .bodyColors = {0, 7},
      .rows = {"+=====================| What to do? |=======================+", kBlank,
               "|  Enter the number to tell computer what you want to do:   |", kBlank,
               "|    1) go to Window building utility.                      |", kBlank,
               "|    2) Read help.                                          |", kBlank,
               "|    3) Run dos command.                                    |", kBlank,
               "|    4) Exit.                                               |", kBlank, kBlank,
               kBlank, kBlank, kBlank, kRule},
      .shadowWidth = 60,
      .closingColors = {15, 9}};
  return panel;
}

const console::Panel& errorPanelBox() {
  // This box is 53 characters wide, so the shared 61-character blank does not fit it.
  static constexpr std::string_view blank = "|                                                   |";
  static const console::Panel panel{
      .desktop = false,
      .caption = "",
      .top = 12,
      .left = 15,
      .titleColors = {15, 4},
      .bodyColors = {15, 4},
      .rows = {"+=====================| ERROR |=====================+", blank,
               "| ERROR OCURED! SOORY FOT AMY INCONVINIENCE CAUSED. |", blank, blank, blank, blank,
               blank, "+---------------------------------------------------+"},
      .shadowWidth = 53,
      .closingColors = {0, 0}};
  return panel;
}

// The three blank rows make room for kDosCommandField. With top 11 they are rows 12 to 14, and the
// field takes the middle one, 13. Its 45 columns run from 19 to 63, inside the borders at 15 and
// 68.
const console::Panel& dosShellPanel() {
  static constexpr std::string_view blank =
      "|                                                    |";
  static const console::Panel panel{
      .desktop = false,
      .caption = "",
      .top = 11,
      .left = 15,
      .titleColors = {15, 3},
      .bodyColors = {15, 3},
      .rows = {"+==================| MS-DOS SHELL |==================+", blank, blank, blank,
               "+----------------------------------------------------+"},
      .shadowWidth = 54,
      .closingColors = {0, 0}};
  return panel;
}

}  // namespace frontend
