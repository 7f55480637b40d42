// The prompts as the builder prints them. A prompt missing here shows up as an unknown
// screen in the random-key run, so a new wizard question has to be added to this list.
#include "tests/soak/known_prompts.h"

namespace soak {
namespace {

using A = Answer;

// The texts have to match what the builder prints, odd spellings included. The answer kind steers
// KeyPlanner::wizardAnswer: Number draws mostly small numbers, Text and Line differ in the answers
// with commas or quotes they may get. A Choice needs at least one word, since picking from an
// empty list would divide by zero, and its words are split at single spaces: "x 1" gives "x" and
// "1". The bare ">" also begins longer prompts such as ">title>", so it carries the start of the
// row above; its {} leaves choices empty to reach that field.
constexpr KnownPrompt kPrompts[] = {
    // Shared by open#, print# of the first module, shell> and the desktop title.
    {">>", A::Text},
    // start module
    {">text>", A::Number},
    {">background>", A::Number},
    {"COLOR txt>", A::Number},
    {"COLOR background>", A::Number},
    {"Locate 1,", A::Number},
    // window making module
    {">LOCATE LEFT TOP WINDOW CORNER X,y>", A::Number},
    {">LOCATE LEFT TOP WINDOW CORNER x,Y>", A::Number},
    {">My application-name>", A::Text},
    {">", A::Text, {}, ">example: ============   enter frame (left part)>"},
    {">ENTER FRAME COLOUR (upper only) COLOR text>", A::Number},
    {">how many | needed?>", A::Number},
    {">window color (not upper frame) COLOR text>", A::Number},
    {"># color text>", A::Number},
    {"># color background>", A::Number},
    {">% color text>", A::Number},
    {">% color background>", A::Number},
    {">title>", A::Text},
    {">how many rows of % needed>", A::Number},
    {">how many # needed not including txt>", A::Number},
    // ending module
    {"text>>", A::Number},
    {"desktop>>", A::Number},
    {"X,y>>", A::Number},
    {"x,Y>>", A::Number},
    {"COPYRIGHT BY>>", A::Text},
    {"@ [date] all rights reserved.   DATE:>>", A::Text},
    {">divide? ('x' to exit, '1' to continue)>", A::Choice, "x 1"},
    {">choose distance between left | and division |>", A::Number},
    {">CHOOSE TYPE 1/2>", A::Choice, "1 2"},
    {">where should they be  LOCATE left upper corner X,y>", A::Number},
    {">where should they be  LOCATE left upper corner x,Y>", A::Number},
    {">color of text in button>", A::Number},
    {">color of background in button>", A::Number},
    {">text in button (example OK!)>", A::Line},
    {"enter x,y of the fill in box X,y>", A::Number},
    {"enter x,y of the fill in box Y,x>", A::Number},
    {"enter color of text>", A::Number},
    {"enter color of backgraund>", A::Number},
    {"(example: enter data here)>", A::Line},
    {"lenght>", A::Number},
    {"input x$ or x what x is to be>", A::Text},
    {"how many columns of % is needed>", A::Number},
    {"how many rows of % is needed>", A::Number},
    {"color text>", A::Number},
    {"color backgraund>", A::Number},
    {"LOCATE Starting POINT X,y>", A::Number},
    {"LOCATE Starting POINT x,Y>", A::Number},
    {"What button should deactivite and activite the marking point (1 sign)>", A::Text},
    {"What to write near (example: Use Q-Builder?)>", A::Line},
    {"or write 'continue' to continue as it is now>", A::Choice, "continue edit omitt"},
    {"edit>", A::Line},
    {">Bar color (background) (%)>", A::Number},
    {">Bar lenght>", A::Number},
    {">2nd  bar color (compleate bar color/ background) (#)>", A::Number},
    {">How many rows needed?>", A::Number},
    {">processor the number may be to big or to small! (y/n)>", A::Choice, "y n"},
    {">What speed (recomended 8000 (for Pentium II processors)>", A::Number},
};

}  // namespace

// The only way to the table from outside this source file. The span takes its length from the
// array, so a new row needs no other change here. The array and the literals its views point to
// last as long as the program, so callers may keep the span or pointers to its entries.
std::span<const KnownPrompt> wizardPrompts() { return kPrompts; }

}  // namespace soak
