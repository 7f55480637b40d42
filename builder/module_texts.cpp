#include "builder/module_texts.h"

namespace builder {
namespace {

constexpr std::string_view kBeforeStartList[] = {
    "print# -print txt to file   start<@> -first module   open# -open file #1 <",
    "files# -directory content  list# -list commands  full$ -full screen at startup<",
    "close# -close file   shell> -dos shell   exitX -exit<",
    "",
};

constexpr std::string_view kStartList[] = {
    "desktop color# -define desktop color  window desktop title# -set desktop title<",
    "#MODULE<$> -next module  print# -print to file<",
    "exitX- end  list# -help  shell -dos shell   cls$ -skip cls at startup",
    "goto% -skip window creation   noframe# -no frame window<",
};

constexpr std::string_view kWindowMakingList[] = {
    "window start# -define window start point  window frame# -set window variables<",
    "window color# -window color and font color  print# -print to file<",
    "saveX- prepare document for compiling and edit   list# -help<",
    "goto% -skip window creation   noframe# -no frame window<",
};

constexpr std::string_view kEndingList[] = {
    "locate$ -adds locate statment to the #1   color$ -adds color statment to the #1<",
    "print# -prints to file (no commas allowed)   copy$ -adds your copyrights<",
    "saveXcopy -adds Build copyrights and close #1   list# -list commands<",
    "divide# -divides the window (vertical division)   fill# -fill in box <",
    "bar$ -makes installation like bar   mark$ -mark field example: [ ]  [x]<",
    "button# -creates buttons",
};

constexpr ModuleTexts kTexts[] = {
    {kBeforeStartList, "/in module: before start module 1/4"},
    {kStartList, "/in module: start module 2/4"},
    {kWindowMakingList, "/in module: window making module 3/4"},
    {kEndingList, "/in module: ending module 4/4"},
};

}  // namespace

const ModuleTexts& textsOf(Module module) { return kTexts[static_cast<int>(module)]; }

}  // namespace builder
