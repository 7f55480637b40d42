// The forms of records a journal may hold, hand-edited ones included. What is refused, and
// where, is in the replay's scenario tests, which go through the whole of quillmar --replay.
#include "frontend/journal_reader.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

using Kind = JournalRecord::Kind;

struct Expected {
  Kind kind;
  std::string answer;
  int line;
};

TEST(JournalReader, ReadsEveryRecordWithItsLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Expected> records;
  } cases[] = {
      {"the first line alone", "# quillmar journal 1\n", {}},
      {"without a last line end",
       "# quillmar journal 1\n= 1\n.",
       {{Kind::Answer, "1", 2}, {Kind::Key, "", 3}}},
      {"comments and blank lines passed over",
       "# quillmar journal 1\n# >\n\n   \n= open#\n#.\n.\n",
       {{Kind::Answer, "open#", 5}, {Kind::Key, "", 7}}},
      {"an editor's CR LF",
       "# quillmar journal 1\r\n= a b\r\n.\r\n!\r\n",
       {{Kind::Answer, "a b", 2}, {Kind::Key, "", 3}, {Kind::Break, "", 4}}},
      {"blanks of an answer are its own",
       "# quillmar journal 1\n=   a, \"b\"  \n",
       {{Kind::Answer, "  a, \"b\"  ", 2}}},
      {"the empty answer, with or without its blank",
       "# quillmar journal 1\n= \n=\n",
       {{Kind::Answer, "", 2}, {Kind::Answer, "", 3}}},
      {"blanks after a key or a break",
       "# quillmar journal 1\n. \t\n! \n",
       {{Kind::Key, "", 2}, {Kind::Break, "", 3}}},
      {"UTF-8 answers and the longest one",
       "# quillmar journal 1\n= \xc3\xa9t\xc3\xa9\n= " + std::string(255, 'x') + "\n",
       {{Kind::Answer, "\xc3\xa9t\xc3\xa9", 2}, {Kind::Answer, std::string(255, 'x'), 3}}},
      {"comments after the break",
       "# quillmar journal 1\n!\n# nothing more\n\n",
       {{Kind::Break, "", 2}}},
  };
  for (const Case& c : cases) {
    JournalRead read = parseJournal(c.text);
    ASSERT_TRUE(std::holds_alternative<std::vector<JournalRecord>>(read))
        << c.name << ": " << std::get<JournalError>(read).line << ": "
        << std::get<JournalError>(read).message;
    const auto& records = std::get<std::vector<JournalRecord>>(read);
    ASSERT_EQ(records.size(), c.records.size()) << c.name;
    for (std::size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(records[k].kind, c.records[k].kind) << c.name << " #" << k;
      EXPECT_EQ(records[k].answer, c.records[k].answer) << c.name << " #" << k;
      EXPECT_EQ(records[k].line, c.records[k].line) << c.name << " #" << k;
    }
  }
}

}  // namespace
}  // namespace frontend
