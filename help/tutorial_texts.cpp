// The texts of the ten tutorials, exactly as they appear on screen: blanks at either end
// count, an empty text leaves its row empty, and the 80-character lines fill their row.
#include "help/tutorial_texts.h"

#include <array>

namespace help {
namespace {

// Fills all 23 rows that fitsTheTextArea allows, so a line can be added only where another is
// taken out, or on a second screen listed in kTutorial1. Position alone decides the row: an
// inserted line moves every line below it down by one.
constexpr std::string_view kTutorial1Screen1[] = {
    "",
    "                    GETTING STARTED  ( INTRODUCTION )",
    "                    =================================",
    "",
    "* What is Quillmar-BUILDER?",
    "",
    " It is an application that allow you to create a nice window interface",
    " that you may use in your application.",
    "------------------------------------------------",
    "* How it is working?",
    "",
    " It is building-up a QuickBasic code that can be compiled with QuickBasic",
    "------------------------------------------------",
    "* My buttons are not working, why?",
    "",
    " The buttons are unactive (just drawings) read tutorial 2 to lern how",
    " to make them working and how to build more than 1 window appliction.",
    "------------------------------------------------",
    "* How do I add mouse to my application?",
    "",
    "You need to use othe mouse activating programs. There are such on internet.",
    "",
    "                        *** END ***",
};

// The plan is held together by blanks alone. Its lines ending in a backslash are raw literals,
// because in an ordinary one the backslash would escape the closing quote and the text would run
// on past it.
constexpr std::string_view kTutorial2Screen1[] = {
    "",
    "                    DOUBLE WINDOWS TUTORIAL",
    "                    =======================",
    "",
    "  We satart this tutorial by plan:",
    "",
    "               Dialog1 window",
    "           1st button        2nd button",
    "       (text 15,background 4)    (7,4)",
    "                   |               |",
    "text in button:  about            exit",
    R"(                   |                \)",
    R"(                   |                  \)",
    R"(              about dwindow             \)",
    "              'exit' button              exit ...",
    "                   |",
    "          back to dialog1 window",
    "",
    "Study the plan than press any key...",
    "",
};

// The raw literals let the double quotes of the BASIC code stand unescaped; the pair after key$ =
// is two characters on screen. The lines beginning with Create and locate are exactly 80
// characters, so one more in either stops the build.
constexpr std::string_view kTutorial2Screen2[] = {
    "",
    "                    DOUBLE WINDOWS TUTORIAL",
    "                    =======================",
    "",
    " Create the window (dialog1) with 2 buttons (try to use the 2nd type of buttons)",
    " The 'About' button should have lighter font or colour than 'Exit' button",
    "In the end-stage use locate$ command to locate the inside of the window and",
    "use the print# command to write a message : This is time displaying window:",
    "Use print# to write the following commands except locate:",
    " key$ = inkey$",
    " do",
    " locate x,y  (this command requaiers locate$, x and y should be deffined by you)",
    " time$",
    R"( loop until key$ = "" or key$ =">")",
    R"(if key$ = ">" then goto 2 else run"xxx.bas")",
    "",
    "",
    "",
    "press any key...",
    "",
};

// The window's borders stand in columns 15 and 52, with 36 characters between them on each inner
// row. A changed text must be padded back to that width, as the 31 characters of the time message
// are with 3 blanks before and 2 after.
constexpr std::string_view kTutorial2Screen3[] = {
    "",
    "                    DOUBLE WINDOWS TUTORIAL",
    "                    =======================",
    "",
    "Your window will look like that now:      (PLAN ONLY: POOR GRAPHIC)",
    "",
    "              +============| dialog1 |=============+",
    "              |                                    |#",
    "              |   This is time displaying window:  |#",
    "              |                                    |#",
    "              |             12:00:00               |#  the time will be changing",
    "              |                                    |#",
    "              |    << about >>       < exit >      |#",
    "              +------------------------------------+#",
    "               ######################################",
    " Note that << in button mean that it is highlated (in plan only!)",
    "",
    "",
    "press any key...",
    "",
};

// These steps edit the code printed on the second screen, so a change to its if key$ line has to
// be carried over here.
constexpr std::string_view kTutorial2Screen4[] = {
    "",
    "                    DOUBLE WINDOWS TUTORIAL",
    "                    =======================",
    "",
    "Open your file in Quickbasic now:",
    "",
    " * put number 1 in the firs line",
    " ",
    " * copy everything and paste bellow",
    " * change point 1 to 2",
    " * exchange colours in the buttons",
    " * in 'if key$' change > to <",
    "   and instead on run xxx.exe to end",
    "-------------------------------------------------------------------",
    "",
    " Naw open Builder and create a new window with info about the time application.",
    " Put 1 button in the window with 'exit'. Use cls$ in start<@> so that your",
    " screen will not be cleared.Locate it so it will not collide with time window",
    "press any key...",
    "",
};

// All five screens have 20 lines, with the title on rows 2 and 3 and the call for a key on row 19,
// so both stay in place from screen to screen. The runs of empty texts serve that: without one of
// them the prompt would move up to row 18.
constexpr std::string_view kTutorial2Screen5[] = {
    "",
    "                    DOUBLE WINDOWS TUTORIAL",
    "                    =======================",
    "",
    "PS. Your new window can have different color or does not have frame!",
    "",
    "",
    "compile both applications and put them in the same folder.",
    "",
    "",
    "",
    "run your time displaying application",
    "",
    "-------------------------------------------------------------------",
    "",
    " USE < and > to browse through  'About' and 'Exit' buttons.",
    " use any key to activite any of them. ",
    "",
    "press any key to exit to help main menu...",
    "",
};

// The two empty texts after the END mark bring this to the full 23 lines, and they can be given up
// if the text needs room. It refers to tutorial 2 by number, as tutorial 1 does, so renumbering
// the tutorials means changing both.
constexpr std::string_view kTutorial3Screen1[] = {
    "",
    "                    BUTTONS AND WINDOW DIVIDING TUTORIAL",
    "                    ====================================",
    "",
    " 1. WINDOWS DIVIDING... (WILL NOT WORK WITH noframe# WINDOW)",
    "",
    " Use divide# command to divide your window with vertical line once.",
    " NOTE: You can divide window only once with this command! Else",
    "       you will get an error!",
    "",
    "You need to divide window manually if you would like to divide more than 2 times",
    "(or you would want to divide it into 50%!) [manually -using QuickBasic)",
    "",
    " 2. BUTTONS...",
    "",
    "Use button# command to run button wizard. There are 2 types of buttons to",
    "choose. (We recommand you the 2nd button and 4 background and 7 txt color)",
    "Buttons are just drawn but nothing more. You may choose 'include x$' or inkey$",
    "to activate them... (see tutorial 2 (double windows) to find out how to create",
    "a nice button interfce)",
    "                        *** END ***",
    "",
    "",
};

// The twelve steps take 14 rows, 6 to 19, because steps 2 and 10 each run on over a second one.
// Nothing splits a long step by itself: it must be divided by hand into entries of at most 80
// characters.
constexpr std::string_view kTutorial4Screen1[] = {
    "",
    "                        THE EASIEST WINDOW TUTORIAL",
    "                        ===========================",
    "",
    "",
    " 1. Open builder and go into command prompt.",
    " 2. Write 'open#' to open file in which the data will be written.",
    "    NOTE!: any file that has the same name will be overwritten! ",
    " 3. Write a name of the file (example abc.bas (any extension will work))",
    " 4. write full$ so your program will run in full screen when running in Windows",
    " 5. Write 'start<@>'",
    " 6. Write 'desktop color#' (for text you can choose 15 and for background 9)",
    " 7. Write 'MODULE<$>'",
    " 8. Write 'window start#' (choose 5 and 5 again)",
    " 9. Write 'window color#' (choose 0 for text and 7 for background)",
    "10. Write 'window frame#' (application name: dialog1  frame: ===================",
    "                          (frame text color: 0  background color: 7  | needed: 5",
    "11. Write 'saveX'",
    "12. Write 'saveXcopy'",
    "",
    "                        *** END ***",
    "",
    "",
};

// The settings for noframe# are one text divided by hand, from the bracket opened on row 15 to the
// one closed on row 17. Their % signs are plain text, so these lines must not be used as a printf
// format.
constexpr std::string_view kTutorial5Screen1[] = {
    "",
    "                        'NOFRAME#'  WINDOW TUTORIAL",
    "                        ===========================",
    "",
    "",
    " 1. Open builder",
    " 2. Choose 'c' to go into command prompt.",
    " 3. Write 'open#' to open file in which the data will be written.",
    "    NOTE!: any file that has the same name will be overwritten! ",
    " 4. Write a name of the file (example abc.bas (any extension will work))",
    " 5. Write 'start<@>'",
    " 6. Write 'desktop color#' (for text you can choose 15 and for background 9)",
    " 7. Write 'MODULE<$>'",
    " 8. Write 'window start#' (choose 5 and 5 again)",
    " 9. Write 'noframe#'  (# color text: 15   # color background: 4  % color text: 0",
    "10.                    % color background: 7   title: dialog1   rows of %: 5 ",
    "                       rows of #: 50)",
    "11. Write 'saveXcopy'",
    "",
    "                        *** END ***",
    "",
    "",
};

// The END mark is on row 23 with nothing after it, so an answer can grow by a row only if another
// row goes, such as the empty one before the mark.
constexpr std::string_view kTutorial6Screen1[] = {
    "",
    "                    print# box# and fill$ commands tutorial",
    "                    =======================================",
    "",
    "* What is print# command",
    "",
    " It is a command that prints everythin you write to #1 file.",
    "In this version comma is accepted.",
    "------------------------------------------------",
    "* What is box# command",
    "",
    " This adds a box to your application.",
    "------------------------------------------------",
    "* What is fill$ command?",
    "",
    " fill$ command ads an input box for user. (see MS-DOS prompt window or",
    " What to do window). It does not support commas as well as print!",
    " fill$ command will stop everything until user enters dada in it so",
    " it is good to use it on the end. (use x for numbers X$ for text ( numbers",
    " can be entered into x$, but they will not be treated as integrers!)).",
    "------------------------------------------------",
    "",
    "                        *** END ***",
};

// Rows 13 to 17 are a table of two columns spaced by blanks, so a changed command on the left
// needs its padding adjusted. Row 9 is exactly 80 characters; even a closing bracket would be the
// 81st and stop the build.
constexpr std::string_view kTutorial7Screen1[] = {
    "",
    " After you start command prompt there is the 1st module:",
    "here you can do things that will be done befor window is displayed.",
    "You should create the file you want to data to be written to:  open#",
    "Use full$ command to make your program run in full screen mode in windows.",
    "Most probably your next command will be: start<@>",
    "In start<@> module you define   desktop color#  and  desktop title#",
    "You can use cls$ to halt recoloring and clearing desktop. It is usefull",
    "in case you want 2 windows to be displayed (see MSDOS prompt window in main menu",
    "MODULE<$> module is used to create windows 'framed' and 'noframed'",
    "Use goto% -to skip window creation (If you wnt to create button# OR fill$",
    "or box# without window itself).",
    " Windows:        framed                       non-framed ",
    "            window start#                    window start#",
    "            window color#                           -",
    "            window frame#                        noframe#",
    "            saveX                    (noframe automatically goto saveX module)",
    "",
    "SaveX -here you produce buttons, fill#, box# and divide$ (divide$ should be used",
    "once) you can set your copyrights here. saveXcopy is command to build up your",
    "",
    "                         *** END ***",
};

// Needs no END mark: the number of rows comes from the array, not from anything in the text.
constexpr std::string_view kTutorial8Screen1[] = {
    "",
    "                  Running under Windows",
    "                  ---------------------",
    "",
    " Quillmar Builder will run under Windows.",
    " Here are things you need to know before using it on Windows PC:",
    "",
    "",
    "* fill$ command works only under Windows XP (tested) and probably Windows",
    "with similar architecture (example: Windows Me).Will not work under Windows 9X ",
    "and older versions.",
    "",
    "* If your MS-DOS session starts in the Window mode and you are using ",
    "  Windows XP or ME please follow these steps:",
    "",
    "  1) Click on the icon of the exe file with right mouse button.",
    "  2) Sellect 'Properties' and then 'Screen' menu.",
    "  3) Choose 'full screen' mark field. Click 'Apply' or 'Ok'",
    "  4) start exe file.",
};

// With 14 lines this is the shortest screen, and it needs no filling up, as only the upper limit
// is tested. The note on which Windows versions run fill$ is also in tutorial 8, so change both
// together.
constexpr std::string_view kTutorial9Screen1[] = {
    "",
    "                  NOTES ON fill$ COMMAND",
    "                  ----------------------",
    "",
    " Fill$ command uses Screen 12 and Screen 0 to obtain full screen when",
    "running under Windows.",
    "",
    "WARNING!",
    "* fill$ command works only under Windows XP (tested) and probably Windows",
    "with similar architecture (example: Windows Me).",
    "",
    "* Will not work under Windows 9X and older versions.",
    "",
    "* If you have MS-DOS system the fill$ command is useles.",
};

// The last line is a raw literal because of its paths: in an ordinary one the \f of a:\file would
// become a form feed, and the compiler would not object.
constexpr std::string_view kTutorial10Screen1[] = {
    "                  mark$ and bar$ commands and help/",
    "                  ---------------------------------",
    "",
    "     +----------+--------------+-------------------------------+",
    "     |  command |     module   |          use of command       | ",
    "     +----------+--------------+-------------------------------+",
    "     |bar$      | ending module|  use it to create installation|",
    "     |          |              |  like bar. Read PS!.          |",
    "     +----------+--------------+-------------------------------+",
    "     |mark$     | ending module|  use it to create mark field. |",
    "     |          |              |                               |",
    "     +----------+--------------+-------------------------------+",
    "",
    "PS.",
    "",
    "* You may want to use for next instruction in the bar, but mind that",
    "  on different processor type it may work slower or faster than suspected.",
    "  If you choose normal bar type you need to edit file in QuickBasic",
    R"(  and write for example shell 'copy a:\file c:\file' under REM NEXT STEP.)",
};

// Each element is a view, an address and a line count, so no text is copied. The views stay valid
// because the arrays above have static storage.
constexpr TutorialScreen kTutorial1[] = {kTutorial1Screen1};
// Screens are shown in this order. The fourth builds on the code of the second, and the fifth
// announces the way back to the menu, so it has to stay last.
constexpr TutorialScreen kTutorial2[] = {kTutorial2Screen1, kTutorial2Screen2, kTutorial2Screen3,
                                         kTutorial2Screen4, kTutorial2Screen5};
constexpr TutorialScreen kTutorial3[] = {kTutorial3Screen1};
constexpr TutorialScreen kTutorial4[] = {kTutorial4Screen1};
constexpr TutorialScreen kTutorial5[] = {kTutorial5Screen1};
constexpr TutorialScreen kTutorial6[] = {kTutorial6Screen1};
constexpr TutorialScreen kTutorial7[] = {kTutorial7Screen1};
constexpr TutorialScreen kTutorial8[] = {kTutorial8Screen1};
constexpr TutorialScreen kTutorial9[] = {kTutorial9Screen1};
constexpr TutorialScreen kTutorial10[] = {kTutorial10Screen1};

// Tutorial n is at index n - 1, so the order must follow the numbers in the menu entries. One
// initializer too many fails to compile, but one too few does not: with kTutorialCount at 11 and
// no eleventh entry, the last element would be an empty span, which fitsTheTextArea accepts.
// Change the count and the table together.
constexpr std::array<std::span<const TutorialScreen>, kTutorialCount> kTutorials = {
    kTutorial1, kTutorial2, kTutorial3, kTutorial4, kTutorial5,
    kTutorial6, kTutorial7, kTutorial8, kTutorial9, kTutorial10,
};

// A screen must not scroll: ending a 24th line on row 24 would push row 1 away, and a line
// longer than a row would wrap onto the next line's row. Plain ASCII keeps one byte one cell.
constexpr bool fitsTheTextArea() {
  // Walks the same table that tutorialScreens reads, so a screen array not listed in its tutorial
  // is not tested.
  for (std::span<const TutorialScreen> screens : kTutorials)
    for (TutorialScreen screen : screens) {
      if (screen.size() > 23) return false;
      for (std::string_view line : screen) {
        // Counts bytes, which equal columns only because the next test keeps the text ASCII. 80
        // passes, 81 fails.
        if (line.size() > 80) return false;
        // The cast matters where plain char is signed: there byte 0xC3 would read as -61 and never
        // reach 0x80.
        for (char ch : line)
          if (static_cast<unsigned char>(ch) >= 0x80) return false;
      }
    }
  return true;
}
// Evaluated by the compiler, so a text over the limits stops the build and nothing is tested at
// run time. For this the texts, the tables and the function must all stay constexpr.
static_assert(fitsTheTextArea());

}  // namespace

// Returns a view of static tables, so the caller frees nothing and may keep it for the whole run.
// An unknown number gives an empty span, which a loop over the screens simply passes over.
std::span<const TutorialScreen> tutorialScreens(int number) {
  // Has to come before the lookup, since operator[] of std::array is not required to check its
  // index: 0 would become index -1, and 11 would become index 10, one past the last.
  if (number < 1 || number > kTutorialCount) return {};
  return kTutorials[number - 1];
}

}  // namespace help
