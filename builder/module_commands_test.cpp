// The before start, start and window making modules' commands run one at a time on a console
// of their own: what they show before their first write, where they go next, and what they leave in
// the builder state.
#include <gtest/gtest.h>

#include <algorithm>

#include "builder/builder_context.h"
#include "console/system_failure.h"
#include "tests/support/builder_run.h"
#include "tests/support/command_rig.h"
#include "tests/support/scripted_terminal.h"

namespace builder {
namespace {

using testing_support::CommandRig;
using testing_support::operator+;

const std::vector<std::string> kToEnding = {
    "WRITING AND COMBINING DATA SUCCESSFUL<",
    "ENDING STAGE (press list# to get new commands list.)<"};

struct CommandCase {
  const ModuleTable& (*module)();
  const char* keyword;
  std::vector<std::string> answers;
  // Everything the command showed, with no file open: up to its failing first write for the
  // writing commands, the whole of it for the others.
  std::vector<std::string> shown;
  bool fails;
  Next next;  // when it does not fail
};

TEST(ModuleCommands, ShowTheirPromptsAndMessagesAndFailOnlyAtTheFirstWrite) {
  const std::vector<std::string> plan = {"WINDOW PLAN   (PLAN! -POOR GRAPHIC)",
                                         "",
                                         "+===============| My_application |==================+",
                                         "|                                                   |#",
                                         "|                                                   |#",
                                         "+---------------------------------------------------+#",
                                         " #####################################################"};
  const std::vector<std::string> preview = {"PREVIEW  IN LOW GRAPHIC         (NO FRAME WIZARD 1.0)",
                                            "",
                                            "   ############## My file #####################",
                                            "   %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
                                            "   %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
                                            "   %%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
                                            ""};
  const CommandCase cases[] = {
      {beforeStartModule, "print#", {"\"a, b\""}, {">>\"a, b\""}, true, Next::stay()},
      {beforeStartModule, "full$", {}, {}, true, Next::stay()},
      {beforeStartModule,
       "open#",
       {"demo.bas"},
       {">>demo.bas", "file demo.bas opened as #1<"},
       false,
       Next::stay()},
      {beforeStartModule, "close#", {}, {"file #1 closed<"}, false, Next::stay()},
      {beforeStartModule,
       "start<@>",
       {},
       {"START MODULE (commands change)<"},
       false,
       Next::to(startModule())},
      {beforeStartModule, "exitX", {}, {}, false, Next::mainMenu()},
      {startModule,
       "desktop color#",
       {"1", "2"},
       {">text>1", ">background>2"},
       false,
       Next::stay()},
      {startModule,
       "desktop title#",
       {"15", "1", "30", "My file"},
       {"COLOR txt>15", "COLOR background>1", "Locate 1,? 30", ">>My file"},
       true,
       Next::stay()},
      {startModule, "print#", {" a, b "}, {">> a, b"}, true, Next::stay()},
      {startModule, "MODULE<$>", {}, {"PLEASE WAIT PRINTING TO FILE...<"}, true, Next::stay()},
      {startModule, "cls$", {}, {}, false, Next::to(windowMakingModule())},
      {windowMakingModule,
       "window start#",
       {"5", "10"},
       {">LOCATE LEFT TOP WINDOW CORNER X,y>5", ">LOCATE LEFT TOP WINDOW CORNER x,Y>10"},
       false,
       Next::stay()},
      {windowMakingModule,
       "window frame#",
       {"Demo", "====", "15", "1", "2"},
       plan + std::vector<std::string>{">My application-name>Demo",
                                       ">example: ============   enter frame (left part)>",
                                       ">====", ">ENTER FRAME COLOUR (upper only) COLOR text>15",
                                       ">background>1", ">how many | needed?>2"},
       false,
       Next::stay()},
      {windowMakingModule,
       "window color#",
       {"0", "7"},
       {">window color (not upper frame) COLOR text>0", ">background>7"},
       false,
       Next::stay()},
      {windowMakingModule, "print#", {""}, {">>"}, true, Next::stay()},
      {windowMakingModule,
       "saveX",
       {},
       {"PLEASE WAIT WHILE WRITING QUICKBASIC CODE TO #1<"},
       true,
       Next::stay()},
      {windowMakingModule, "goto%", {}, kToEnding, false, Next::to(endingModule())},
      {windowMakingModule,
       "noframe#",
       {"15", "5", "0", "7", "My_pplication", "5", "40"},
       preview + std::vector<std::string>{"># color text>15", "># color background>5",
                                          ">% color text>0", ">% color background>7",
                                          ">title>My_pplication", ">how many rows of % needed>5",
                                          ">how many # needed not including txt>40",
                                          "WRITTING TO FILE<"},
       true,
       Next::stay()},
  };
  for (const CommandCase& c : cases) {
    CommandRig fresh(CommandRig::File::Closed);
    if (c.fails) {
      EXPECT_THROW(fresh.run(c.module(), c.keyword, c.answers), console::SystemFailure)
          << c.keyword;
    } else {
      EXPECT_EQ(fresh.run(c.module(), c.keyword, c.answers), c.next) << c.keyword;
    }
    EXPECT_EQ(fresh.shown(), c.shown) << c.keyword << "\n" << fresh.screenDump();
    EXPECT_EQ(fresh.keysLeft(), 0u) << c.keyword << " asked fewer prompts than expected";
  }
}

TEST(ModuleCommands, SaveXLeavesTheRowOnTheLastBodyRowAndTheInnerWidth) {
  CommandRig rig(CommandRig::File::Closed);
  rig.openFile();
  rig.run(windowMakingModule(), "window start#", {"5", "10"});
  rig.run(windowMakingModule(), "window frame#", {"Demo", "====", "15", "1", "2"});
  rig.run(windowMakingModule(), "window color#", {"0", "7"});
  BuilderState expected = rig.state;
  expected.windowRow = 7;
  expected.frameWidth = 16;
  EXPECT_EQ(rig.run(windowMakingModule(), "saveX", {}), Next::to(endingModule()));
  EXPECT_EQ(rig.state.windowRow, 7);
  EXPECT_EQ(rig.state.frameWidth, 16);
  EXPECT_TRUE(rig.state == expected) << "saveX changes no other field";
}

TEST(ModuleCommands, SaveXAdvancesTheRowByTheWholeBodyRowsOnly) {
  const struct {
    const char* rows;
    float windowRow;
  } cases[] = {{"2.5", 7}, {"0", 5}, {"-2", 5}, {"0.9", 5}, {"3", 8}};
  for (const auto& c : cases) {
    CommandRig fresh(CommandRig::File::Closed);
    fresh.openFile();
    fresh.run(windowMakingModule(), "window start#", {"5", "10"});
    fresh.run(windowMakingModule(), "window frame#", {"", "", "0", "0", c.rows});
    fresh.run(windowMakingModule(), "saveX", {});
    EXPECT_EQ(fresh.state.windowRow, c.windowRow) << c.rows;
    EXPECT_EQ(fresh.state.frameWidth, 4) << c.rows;
  }
}

TEST(ModuleCommands, AWidthCountsCharactersNotBytes) {
  CommandRig rig(CommandRig::File::Closed);
  rig.openFile();
  rig.run(windowMakingModule(), "window frame#", {"Café", "═", "0", "0", "1"});
  rig.run(windowMakingModule(), "saveX", {});
  EXPECT_EQ(rig.state.frameWidth, 2 * 1 + 4 + 4);
  EXPECT_NE(rig.fileBytes().find("print \"+═| Café |═+\"\r\n"), std::string::npos);
}

TEST(ModuleCommands, NoframeLeavesTheRowOnItsLastRowAndTheWidthWithItsFraction) {
  const struct {
    const char* rows;
    const char* pad;
    float windowRow;
    float frameWidth;
  } cases[] = {{"5", "40", 11, 53}, {"0", "40", 6, 53}, {"2", "4.5", 8, 17.5f}, {"-1", "1", 6, 14}};
  for (const auto& c : cases) {
    CommandRig fresh(CommandRig::File::Closed);
    fresh.openFile();
    fresh.run(windowMakingModule(), "window start#", {"6", "10"});
    EXPECT_EQ(fresh.run(windowMakingModule(), "noframe#",
                        {"15", "5", "0", "7", "My_pplication", c.rows, c.pad}),
              Next::to(endingModule()));
    EXPECT_EQ(fresh.state.windowRow, c.windowRow) << c.rows << " rows, pad " << c.pad;
    EXPECT_EQ(fresh.state.frameWidth, c.frameWidth) << c.rows << " rows, pad " << c.pad;
    EXPECT_EQ(fresh.shown().back(), kToEnding.back());
    EXPECT_EQ(fresh.shown()[fresh.shown().size() - 3], "SUCCESS<");
  }
}

TEST(ModuleCommands, ASecondNoframeWithoutWindowStartBeginsOnTheLastRowOfTheFirst) {
  CommandRig rig(CommandRig::File::Closed);
  rig.openFile();
  rig.run(windowMakingModule(), "noframe#", {"1", "1", "1", "1", "a", "2", "0"});
  rig.run(windowMakingModule(), "noframe#", {"1", "1", "1", "1", "b", "1", "0"});
  const std::string bytes = rig.fileBytes();
  const std::size_t second = bytes.rfind("rem main code...");
  const std::string start = "rem main code...\r\nlocate  2 , 0 \r\n";
  EXPECT_EQ(bytes.substr(second, start.size()), start) << bytes;
  EXPECT_EQ(rig.state.windowRow, 3);
}

TEST(ModuleCommands, GotoChangesNothing) {
  CommandRig rig(CommandRig::File::Closed);
  rig.state.windowRow = 4;
  rig.state.frameWidth = 9;
  rig.state.appName = "x";
  const BuilderState before = rig.state;
  EXPECT_EQ(rig.run(windowMakingModule(), "goto%", {}), Next::to(endingModule()));
  EXPECT_TRUE(rig.state == before);
}

TEST(ModuleCommands, NumbersAreKeptAsTyped) {
  CommandRig rig(CommandRig::File::Closed);
  rig.run(startModule(), "desktop color#", {"15.5", "-1"});
  rig.run(windowMakingModule(), "window start#", {"-3", "2.25"});
  rig.run(windowMakingModule(), "window color#", {"1E2", "&H10"});
  EXPECT_EQ(rig.state.desktopTextColor, 15.5f);
  EXPECT_EQ(rig.state.desktopBackColor, -1);
  EXPECT_EQ(rig.state.windowRow, -3);
  EXPECT_EQ(rig.state.windowColumn, 2.25f);
  EXPECT_EQ(rig.state.bodyTextColor, 100);
  EXPECT_EQ(rig.state.bodyBackColor, 16);
}

}  // namespace
}  // namespace builder
