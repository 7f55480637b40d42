#pragma once

// The parser's own declarations, shared by the files that read each part of the language:
// statements (basic_parser.cpp), expressions and names (parse_expressions.cpp), blocks
// (parse_blocks.cpp), procedures (parse_procedures.cpp), declarations and arrays
// (parse_declarations.cpp), jumps, DATA and error trapping (parse_jumps.cpp), files
// (parse_files.cpp).

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "preview/basic_error.h"
#include "preview/basic_functions.h"
#include "preview/basic_lexer.h"
#include "preview/basic_parser.h"

namespace preview {

// An open block while its statements are read.
struct Block {
  enum class Kind { Do, While, For, If, Select } kind;
  std::size_t start;     // the DO, WHILE or FOR; for IF and CASE, the test waiting for its target
  Expr counter;          // FOR's counter
  bool hasElse = false;  // IF; SELECT: a CASE seen
  bool waiting = false;  // SELECT: `start` is a test waiting for its target
  Expr selector;         // SELECT: the hidden variable that holds the value tested
  std::vector<std::size_t> exits;  // jumps to the statement after the block
  bool caseElse = false;           // SELECT: CASE ELSE seen
  std::uint32_t line = 0;          // where it opened
};

// The WHILE or UNTIL test that DO and LOOP may have, read before their statement is made.
struct LoopTest {
  Condition kind = Condition::None;
  Expr expr;

  void moveTo(Statement& statement) {
    statement.condition = kind;
    if (kind != Condition::None) statement.arguments.push_back(std::move(expr));
  }
};

// A jump to a label or a line number, resolved when the whole text is read.
struct LabelUse {
  std::size_t statement;
  int which;      // -1: the statement's jump, -2 a RESTORE's; else its entry in jumps
  int procedure;  // where the jump stands: -1 in the module; ON ERROR's handler is the module's
  std::string label;
  std::uint32_t line;
  std::size_t column;
  std::string source;
};

// The type a name stands for: its suffix character, and the length of a STRING * n.
struct NameType {
  NameType(char suffixOf = '!', std::uint16_t length = 0) : suffix(suffixOf), fixedLength(length) {}
  char suffix = '!';
  std::uint16_t fixedLength = 0;
  std::string record;  // AS a TYPE: its name; the suffix then means nothing
};

// A field of a TYPE, its name after the record's ("." and the field's, nested ones flattened:
// ".at.x"), and its type.
struct RecordField {
  std::string name;
  NameType type;
};

class Parser {
 public:
  explicit Parser(const ParseLimits& limits);
  Program parse(std::string_view text);

  using StatementParser = void (Parser::*)();
  struct StatementWord {
    std::string_view word;
    StatementParser parse;
  };

  static const StatementWord kStatements[];

 private:
  // Faults: of the line, and of the word at the current token.
  [[noreturn]] void fail(const std::string& message) const;
  [[noreturn]] void failAt(const Token& at, const std::string& message) const;
  [[noreturn]] void unknownStatement() const;
  [[noreturn]] void unknownExpression() const;

  const Token& token() const { return tokens_[at_]; }
  const Token& peek(std::size_t ahead = 1) const {
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
  }
  void advance() {
    if (token().kind != Token::Kind::End) ++at_;
  }
  bool takeSymbol(std::string_view s) {
    if (!token().isSymbol(s)) return false;
    advance();
    return true;
  }
  bool takeName(std::string_view s) {
    if (!token().isName(s)) return false;
    advance();
    return true;
  }
  void expectSymbol(std::string_view s) {
    if (!takeSymbol(s)) unknownStatement();
  }
  void expectName(std::string_view s) {
    if (!takeName(s)) unknownStatement();
  }
  bool atStatementEnd() const {
    return token().kind == Token::Kind::End || token().isSymbol(":") || token().isName("else");
  }
  void expectEnd() {
    if (!atStatementEnd()) unknownStatement();
  }

  std::size_t emit(StatementKind kind);
  // Counts the nodes of expressions copied (a constant at each use, a record's subscripts for
  // each field), which the bound of nodes covers as it covers the ones read.
  void countCopy(const std::vector<Expr>& copied);
  void countCopy(const Expr& copied);
  Statement& at(std::size_t index) { return program_.statements[index]; }
  std::uint32_t here() const { return static_cast<std::uint32_t>(program_.statements.size()); }
  void count();

  // basic_parser.cpp
  void line(std::string_view text);
  void statements(bool oneLineIf);
  void statement();
  void parseCls();
  void parseColor();
  void parseLocate();
  void parsePrint();
  void parseScreen();
  void parseSleep();
  void parseBeep();
  void parseEnd();
  void parseStop();
  void parseAssignment();
  void parseInput();
  void parseLineInput();
  void parseNothing();
  void parseSkipArguments();
  void parseKey();
  void parseWidth();
  void parseView();
  void parseRandomize();
  void parseSwap();
  void parseMid();
  void parseGraphics();
  void parseLet();
  void parseUsing();
  void parseWrite();
  void parseSound();
  void parsePlay();
  void parsePcopy();
  void parsePalette();
  std::vector<Expr> numberArguments(std::size_t most);
  void printItems(std::vector<PrintItem>& items);

  // parse_blocks.cpp
  void parseDo();
  void parseLoop();
  void parseWhile();
  void parseWend();
  void parseFor();
  void parseNext();
  void parseIf();
  void parseElse();
  void parseElseIf();
  void parseExit();
  void parseSelect();
  void parseCase();
  void closeIf();
  void closeSelect();
  void closeLoop(Block::Kind kind, const char* without);
  void linkLoop(const Block& block, std::size_t close);
  LoopTest loopTest();
  void checkBlocksClosed(std::size_t outer);

  // parse_jumps.cpp
  void parseGoto();
  void parseGosub();
  void parseReturn();
  void parseOn();
  void parseResume();
  void parseError();
  void parseData();
  void parseRead();
  void parseRestore();
  void labelJump(std::size_t statement, int which);
  void defineLabel(const std::string& label, std::size_t column);
  void resolveLabels();

  // parse_procedures.cpp
  void scanProcedures(std::string_view text);
  void parseSub();
  void parseFunction();
  void parseDef();
  void parseDeclare();
  void parseCall();
  void parseShared();
  void parseStatic();
  void openProcedure(bool isFunction);
  void closeProcedure(std::string_view kind);
  void callStatement(int procedure, bool parenthesized);
  std::vector<Expr> callArguments(int procedure, bool parenthesized);
  Expr argument();
  std::vector<Parameter> readParameters(std::vector<std::string>& names,
                                        std::vector<NameType>& types);
  int findProcedure(const std::string& name) const;

  // parse_declarations.cpp
  void parseDim();
  void parseRedim();
  void parseErase();
  void parseOption();
  void parseDefType();
  void parseConst();
  void parseCommon();
  void parseType();
  void parseClear();
  void declare(bool redim, bool shared);
  struct ListedName {
    std::string spelled;
    bool isArray = false;
    NameType type;
  };
  // The names of SHARED, STATIC and COMMON: "name", "name()", each with an AS clause or not.
  std::vector<ListedName> listedNames();
  void emitDim(const std::string& spelled, std::vector<Expr> bounds, bool redim);
  NameType asClause(NameType otherwise);

  // parse_records.cpp: TYPE records, each kept as one variable or array a field.
  bool readingType() const { return !typeBeingRead_.empty(); }
  void typeLine();
  const std::vector<RecordField>* recordOf(const std::string& name, bool isArray) const;
  void declareRecord(const std::string& name, const std::string& type, std::vector<Expr> bounds,
                     bool shared, bool redim);
  struct RecordReference {
    const std::vector<RecordField>* fields = nullptr;
    std::string name;
    std::vector<Expr> indexes;
  };
  bool recordReference(RecordReference& reference);
  Expr recordField(const RecordReference& reference, const RecordField& field);
  bool recordAssignment();
  bool recordSwap();
  bool recordArgument(std::vector<Expr>& arguments);
  void expandParameters(std::vector<Parameter>& parameters, std::vector<std::string>& names,
                        std::vector<NameType>& types);

  // parse_files.cpp
  Expr fileNumber(bool comma);
  void parseOpen();
  void parseClose();
  void parseKill();
  void parseFilePrint();
  void parseFileWrite();
  void parseFileInput(bool wholeLine);

  // parse_expressions.cpp
  Expr numberExpression();
  Expr stringExpression();
  Expr expression(int minPrecedence = 0);
  Expr unary();
  Expr primary();
  Expr name();
  Expr call(const BasicFunction& function, bool printItem);
  Expr bound(Expr::Kind kind);
  Expr userCall(int procedure);
  Expr target();  // a variable or an array element to assign
  Expr element(const std::string& name, std::size_t column);
  std::vector<Expr> subscripts();
  void combine(Expr& result);
  Expr node(Expr::Kind kind);
  NameType typeOf(const std::string& spelled) const;
  std::string key(const std::string& spelled) const;
  Expr scalar(const std::string& spelled);
  Expr array(const std::string& spelled, bool create);
  Expr hidden(const std::string& name, bool isString);
  bool local(const std::string& key, bool isArray) const;
  int slotIn(std::vector<Variable>& list, std::map<std::string, int>& slots, const std::string& key,
             NameType type);
  void convertible(const Expr& to, const Expr& value) const;

  ParseLimits limits_;
  Program program_;
  std::vector<Block> blocks_;
  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  std::uint32_t line_ = 0;
  std::string_view text_;
  std::size_t nodes_ = 0;
  int depth_ = 0;
  int hiddenCount_ = 0;

  // Names of the module.
  std::map<std::string, int> moduleSlots_;
  std::map<std::string, int> moduleArrays_;
  std::map<std::string, NameType> moduleTypes_;  // DIM x AS ...: by the name without suffix
  std::map<std::string, Expr> moduleConstants_;
  std::set<std::string> sharedEverywhere_;  // DIM SHARED, COMMON SHARED
  std::set<std::string> dimensioned_;       // the module's arrays DIM has made
  char defaultSuffix_[26];
  int optionBase_ = 0;

  // Names of the procedure being read, if any.
  int procedure_ = -1;
  std::size_t procedureBlocks_ = 0;
  std::size_t procedureSkip_ = 0;
  std::map<std::string, int> localSlots_;
  std::map<std::string, int> localArrays_;
  std::map<std::string, NameType> localTypes_;
  std::map<std::string, Expr> localConstants_;
  std::set<std::string> shared_;
  std::set<std::string> localDimensioned_;
  // STATIC names of the procedure, kept in the module under a name of their own.
  std::map<std::string, int> staticSlots_;
  std::map<std::string, int> staticArrays_;
  bool allStatic_ = false;

  std::map<std::string, int> procedures_;
  // The statement and the procedure (-1 the module) of each label: a jump stays within its
  // procedure, as QuickBasic's labels do.
  std::map<std::string, std::pair<std::size_t, int>> labels_;
  std::map<std::string, std::size_t> dataLabels_;
  std::vector<LabelUse> labelUses_;
  std::vector<std::pair<int, std::uint32_t>> calls_;
  // TYPE records: the fields of each type; the record variables and arrays of the module and
  // of the procedure being read, by name, with their type's name.
  std::map<std::string, std::vector<RecordField>> recordTypes_;
  std::string typeBeingRead_;
  std::map<std::string, std::string> moduleRecords_;
  std::map<std::string, std::string> localRecords_;  // the procedure and the line of each call
};

}  // namespace preview
