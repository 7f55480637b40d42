#include "preview/basic_parser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "preview/ascii_text.h"
#include "preview/program_parser.h"
#include "preview/qbasic_words.h"

namespace preview {

// One row a statement: the word that starts it and the function that reads the rest.
const Parser::StatementWord Parser::kStatements[] = {
    {"beep", &Parser::parseBeep},
    {"call", &Parser::parseCall},
    {"case", &Parser::parseCase},
    {"clear", &Parser::parseClear},
    {"close", &Parser::parseClose},
    {"cls", &Parser::parseCls},
    {"color", &Parser::parseColor},
    {"common", &Parser::parseCommon},
    {"const", &Parser::parseConst},
    {"data", &Parser::parseData},
    {"declare", &Parser::parseDeclare},
    {"def", &Parser::parseDef},
    {"defdbl", &Parser::parseDefType},
    {"defint", &Parser::parseDefType},
    {"deflng", &Parser::parseDefType},
    {"defsng", &Parser::parseDefType},
    {"defstr", &Parser::parseDefType},
    {"dim", &Parser::parseDim},
    {"do", &Parser::parseDo},
    {"else", &Parser::parseElse},
    {"elseif", &Parser::parseElseIf},
    {"end", &Parser::parseEnd},
    {"erase", &Parser::parseErase},
    {"error", &Parser::parseError},
    {"exit", &Parser::parseExit},
    {"for", &Parser::parseFor},
    {"function", &Parser::parseFunction},
    {"gosub", &Parser::parseGosub},
    {"goto", &Parser::parseGoto},
    {"if", &Parser::parseIf},
    {"input", &Parser::parseInput},
    {"key", &Parser::parseKey},
    {"kill", &Parser::parseKill},
    {"let", &Parser::parseLet},
    {"line", &Parser::parseLineInput},
    {"locate", &Parser::parseLocate},
    {"loop", &Parser::parseLoop},
    {"mid$", &Parser::parseMid},
    {"next", &Parser::parseNext},
    {"on", &Parser::parseOn},
    {"open", &Parser::parseOpen},
    {"option", &Parser::parseOption},
    {"palette", &Parser::parsePalette},
    {"pcopy", &Parser::parsePcopy},
    {"play", &Parser::parsePlay},
    {"print", &Parser::parsePrint},
    {"randomize", &Parser::parseRandomize},
    {"read", &Parser::parseRead},
    {"redim", &Parser::parseRedim},
    {"restore", &Parser::parseRestore},
    {"resume", &Parser::parseResume},
    {"return", &Parser::parseReturn},
    {"screen", &Parser::parseScreen},
    {"select", &Parser::parseSelect},
    {"shared", &Parser::parseShared},
    {"sleep", &Parser::parseSleep},
    {"sound", &Parser::parseSound},
    {"static", &Parser::parseStatic},
    {"stop", &Parser::parseStop},
    {"sub", &Parser::parseSub},
    {"swap", &Parser::parseSwap},
    {"system", &Parser::parseStop},
    {"type", &Parser::parseType},
    {"view", &Parser::parseView},
    {"wend", &Parser::parseWend},
    {"while", &Parser::parseWhile},
    {"width", &Parser::parseWidth},
    {"write", &Parser::parseWrite},
};

Parser::Parser(const ParseLimits& limits) : limits_(limits) {
  std::fill(std::begin(defaultSuffix_), std::end(defaultSuffix_), '!');
}

void Parser::fail(const std::string& message) const { throw BasicError(line_, message); }

void Parser::failAt(const Token& at, const std::string& message) const {
  throw BasicError(line_, at.column, std::string(text_), message);
}

void Parser::unknownStatement() const {
  const Token& t = token();
  if (t.kind == Token::Kind::End) failAt(t, "unexpected end of statement");
  std::string word = t.kind == Token::Kind::String ? "\"" + t.text + "\"" : t.text;
  if (t.kind == Token::Kind::Name && t.text.size() > 1 && isUnknownFunction(t.text) &&
      peek().isSymbol("("))
    failAt(t, "unknown function " + upperCase(word));
  if (at_ == 0 || tokens_[at_ - 1].isSymbol(":") || tokens_[at_ - 1].isName("then") ||
      tokens_[at_ - 1].isName("else"))
    failAt(t, "unknown statement " + upperCase(word));
  failAt(t, "unexpected " + upperCase(word));
}

void Parser::unknownExpression() const {
  const Token& t = token();
  if (t.kind == Token::Kind::End) failAt(t, "expected an expression");
  if (t.kind == Token::Kind::Name && isUnknownFunction(t.text))
    failAt(t, "unknown function " + upperCase(t.text));
  std::string word = t.kind == Token::Kind::String ? "\"" + t.text + "\"" : t.text;
  failAt(t, "unexpected " + upperCase(word));
}

void Parser::count() {
  if (++nodes_ > limits_.nodes) fail("Out of memory");
}

void Parser::countCopy(const Expr& copied) {
  count();
  countCopy(copied.operands);
}

void Parser::countCopy(const std::vector<Expr>& copied) {
  for (const Expr& expr : copied) countCopy(expr);
}

std::size_t Parser::emit(StatementKind kind) {
  count();
  Statement statement;
  statement.kind = kind;
  statement.line = line_;
  program_.statements.push_back(std::move(statement));
  return program_.statements.size() - 1;
}

Program Parser::parse(std::string_view text) {
  // A DOS end-of-file mark ends the text.
  text = text.substr(0, text.find('\x1a'));
  scanProcedures(text);
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view one = text.substr(0, end);
    if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_;
    line(one);
  }
  if (procedure_ != -1) {
    const Procedure& open = program_.procedures[static_cast<std::size_t>(procedure_)];
    line_ = open.line;
    fail(open.isFunction ? "FUNCTION without END FUNCTION" : "SUB without END SUB");
  }
  if (readingType()) fail("TYPE without END TYPE");
  checkBlocksClosed(0);
  resolveLabels();
  for (const auto& [procedure, line] : calls_)
    if (!program_.procedures[static_cast<std::size_t>(procedure)].defined)
      throw BasicError(line, program_.procedures[static_cast<std::size_t>(procedure)].isFunction
                                 ? "Function not defined"
                                 : "Subprogram not defined");
  program_.optionBase = optionBase_;
  return std::move(program_);
}

void Parser::line(std::string_view text) {
  text_ = text;
  // A fault of reading the line: a character no statement holds, a string too long.
  try {
    tokens_ = tokenize(text);
  } catch (const LexicalFault& fault) {
    throw BasicError(line_, fault.column(), std::string(text), fault.what());
  }
  at_ = 0;
  if (readingType()) return typeLine();
  // A line number, or a label and its colon, names the line's first statement.
  if (token().kind == Token::Kind::Number) {
    if (token().number.type != NumberType::Integer && token().number.type != NumberType::Long)
      unknownStatement();
    defineLabel(token().text, token().column);
    advance();
  } else if (token().kind == Token::Kind::Name && peek().isSymbol(":") &&
             !isKeyword(token().text) && token().text.find_first_of("$%&!#") == std::string::npos) {
    defineLabel(token().text, token().column);
    advance();
    advance();
  }
  // A fault of a value the line holds: a string constant too long.
  try {
    statements(false);
  } catch (const BasicFault& fault) {
    fail(fault.what());
  }
}

void Parser::statements(bool oneLineIf) {
  for (;;) {
    if (token().kind == Token::Kind::End) return;
    if (takeSymbol(":")) continue;
    if (oneLineIf && token().isName("else")) return;
    statement();
    if (token().kind == Token::Kind::End || token().isSymbol(":")) continue;
    if (oneLineIf && token().isName("else")) return;
    unknownStatement();
  }
}

void Parser::statement() {
  if (token().kind != Token::Kind::Name) unknownStatement();
  const std::string& word = token().text;
  for (const StatementWord& row : kStatements)
    if (row.word == word) {
      advance();
      return (this->*row.parse)();
    }
  if (isGraphicsStatement(word) || (word == "get" || word == "put")) return parseGraphics();
  if (isKeyword(word)) unknownStatement();
  // A SUB called without CALL: its name, then its arguments without parentheses.
  int procedure = findProcedure(word);
  if (procedure != -1 && !program_.procedures[static_cast<std::size_t>(procedure)].isFunction &&
      !peek().isSymbol("=")) {
    advance();
    return callStatement(procedure, false);
  }
  parseAssignment();
}

void Parser::parseNothing() { expectEnd(); }

// A statement that changes nothing the preview shows (the soft keys' definitions): its
// arguments are read and checked, and nothing is done.
void Parser::parseSkipArguments() {
  std::vector<Expr> arguments;
  while (!atStatementEnd()) {
    if (!takeSymbol(",")) arguments.push_back(expression());
  }
  std::size_t index = emit(StatementKind::Nothing);
  at(index).arguments = std::move(arguments);
}

// A graphics statement is one line naming it, with no caret: the whole statement is refused.
void Parser::parseGraphics() {
  fail("graphics statement " + upperCase(token().text) + " is not shown by the preview");
}

void Parser::parseKey() {
  // KEY ON and KEY OFF show or hide the soft keys' row, which the preview never shows; KEY
  // LIST and the key definitions change nothing it draws.
  if (takeName("on") || takeName("off") || takeName("list")) return parseNothing();
  parseSkipArguments();
}

void Parser::parseWidth() {
  std::vector<Expr> arguments = numberArguments(2);
  at(emit(StatementKind::Width)).arguments = std::move(arguments);
}

void Parser::parseView() {
  if (!takeName("print")) parseGraphics();
  std::size_t index = emit(StatementKind::ViewPrint);
  if (atStatementEnd()) return;
  Expr top = numberExpression();
  expectName("to");
  Expr bottom = numberExpression();
  expectEnd();
  at(index).arguments.push_back(std::move(top));
  at(index).arguments.push_back(std::move(bottom));
}

void Parser::parseRandomize() {
  std::size_t index = emit(StatementKind::Randomize);
  if (!atStatementEnd()) at(index).arguments.push_back(numberExpression());
}

void Parser::parseCls() {
  std::size_t index = emit(StatementKind::Cls);
  if (!atStatementEnd()) at(index).arguments.push_back(numberExpression());
}

// Numeric arguments of which any may be left out ("LOCATE , 5"); at least one is given.
std::vector<Expr> Parser::numberArguments(std::size_t most) {
  std::vector<Expr> arguments;
  bool given = false;
  for (;;) {
    if (atStatementEnd() || token().isSymbol(",")) {
      arguments.push_back(Expr{});
    } else {
      arguments.push_back(numberExpression());
      given = true;
    }
    if (arguments.size() > most) unknownStatement();
    if (!takeSymbol(",")) break;
    if (atStatementEnd()) unknownStatement();  // a comma with nothing after it
  }
  if (!given) unknownStatement();
  return arguments;
}

void Parser::parseColor() {
  std::vector<Expr> arguments = numberArguments(3);
  at(emit(StatementKind::Color)).arguments = std::move(arguments);
}

void Parser::parseLocate() {
  std::vector<Expr> arguments = numberArguments(5);
  at(emit(StatementKind::Locate)).arguments = std::move(arguments);
}

void Parser::parseScreen() {
  std::vector<Expr> arguments = numberArguments(4);
  if (arguments[0].kind == Expr::Kind::Missing) unknownStatement();
  // A mode known as the program is read: graphics are refused before anything runs.
  if (arguments[0].kind == Expr::Kind::Constant) {
    double mode = arguments[0].constant.number;
    if (mode != 0 && mode != 12)
      for (int graphics : {1, 2, 7, 8, 9, 10, 11, 13})
        if (mode == graphics)
          fail("graphics statement SCREEN " + std::to_string(graphics) +
               " is not shown by the preview");
  }
  at(emit(StatementKind::Screen)).arguments = std::move(arguments);
}

void Parser::parseSleep() {
  std::vector<Expr> arguments;
  if (!atStatementEnd()) arguments.push_back(numberExpression());
  at(emit(StatementKind::Sleep)).arguments = std::move(arguments);
}

void Parser::parseBeep() { emit(StatementKind::Beep); }

void Parser::parseStop() { emit(StatementKind::End); }

void Parser::parseEnd() {
  if (takeName("if")) return closeIf();
  if (takeName("select")) return closeSelect();
  if (takeName("sub")) return closeProcedure("sub");
  if (takeName("function")) return closeProcedure("function");
  if (takeName("def")) return closeProcedure("def");
  if (token().isName("type")) unknownStatement();
  if (!atStatementEnd()) unknownStatement();
  emit(StatementKind::End);
}

void Parser::printItems(std::vector<PrintItem>& items) {
  using Separator = PrintItem::Separator;
  while (!atStatementEnd()) {
    Separator separator = token().isSymbol(";")   ? Separator::Semicolon
                          : token().isSymbol(",") ? Separator::Comma
                                                  : Separator::None;
    if (separator != Separator::None) {
      advance();
      if (items.empty() || items.back().after != Separator::None) items.push_back(PrintItem{});
      items.back().after = separator;
      continue;
    }
    // Two items with nothing between them print as if a ";" stood there.
    if (!items.empty() && items.back().after == Separator::None)
      items.back().after = Separator::Semicolon;
    Expr item;
    const BasicFunction* function = nullptr;
    if (token().kind == Token::Kind::Name) function = findFunction(token().text);
    if (function != nullptr && function->printOnly) {
      advance();
      item = call(*function, true);
    } else {
      item = expression();
    }
    items.push_back(PrintItem{std::move(item), Separator::None});
  }
}

void Parser::parsePrint() {
  if (token().isSymbol("#")) return parseFilePrint();
  if (takeName("using")) return parseUsing();
  std::vector<PrintItem> items;
  printItems(items);
  at(emit(StatementKind::Print)).items = std::move(items);
}

// PRINT USING format; values: the values separated by ";" or ",", which mean the same here.
void Parser::parseUsing() {
  std::size_t index = emit(StatementKind::PrintUsing);
  at(index).arguments.push_back(stringExpression());
  if (!takeSymbol(";")) expectSymbol(",");
  while (!atStatementEnd()) {
    at(index).arguments.push_back(expression());
    at(index).keepCursor = takeSymbol(";") || takeSymbol(",");
    if (!at(index).keepCursor) break;
  }
  expectEnd();
  if (at(index).arguments.size() == 1) unknownStatement();
}

// WRITE values: separated by commas, strings in quotes, numbers without blanks.
void Parser::parseWrite() {
  if (token().isSymbol("#")) return parseFileWrite();
  std::size_t index = emit(StatementKind::Write);
  if (atStatementEnd()) return;
  do {
    at(index).arguments.push_back(expression());
  } while (takeSymbol(","));
  expectEnd();
}

// SOUND frequency, ticks: silent, but it takes its time.
void Parser::parseSound() {
  std::size_t index = emit(StatementKind::Sound);
  at(index).arguments.push_back(numberExpression());
  expectSymbol(",");
  at(index).arguments.push_back(numberExpression());
  expectEnd();
}

// PCOPY source, destination: a text page copied onto another.
void Parser::parsePcopy() {
  std::size_t index = emit(StatementKind::Pcopy);
  at(index).arguments.push_back(numberExpression());
  expectSymbol(",");
  at(index).arguments.push_back(numberExpression());
  expectEnd();
}

// PALETTE number, colour; PALETTE USING array(first): the colours of all 16 numbers, from
// the array; PALETTE alone: the colours the mode starts with.
void Parser::parsePalette() {
  if (takeName("using")) {
    const Token name = token();
    Expr first;
    if (name.kind == Token::Kind::Name && recordOf(name.text, true) != nullptr)
      failAt(name, "Type mismatch");  // an array of records holds no colours
    if (name.kind == Token::Kind::Name && !peek().isSymbol("(")) {
      advance();
      first = array(name.text, false);  // the array from its first element
    } else {
      first = target();
    }
    if (first.kind != Expr::Kind::Element || first.isString) failAt(name, "Type mismatch");
    expectEnd();
    at(emit(StatementKind::PaletteUsing)).targets.push_back(std::move(first));
    return;
  }
  std::size_t index = emit(StatementKind::Palette);
  if (atStatementEnd()) return;
  at(index).arguments.push_back(numberExpression());
  expectSymbol(",");
  at(index).arguments.push_back(numberExpression());
  expectEnd();
}

// PLAY music: silent, but it takes its time.
void Parser::parsePlay() {
  if (token().isName("on") || token().isName("off") || token().isName("stop"))
    failAt(token(),
           "event trapping PLAY " + upperCase(token().text) + " is not run by the preview");
  at(emit(StatementKind::Play)).arguments.push_back(stringExpression());
  expectEnd();
}

void Parser::parseLet() {
  if (token().kind != Token::Kind::Name || isKeyword(token().text)) unknownStatement();
  parseAssignment();
}

void Parser::parseAssignment() {
  if (token().kind != Token::Kind::Name) unknownStatement();
  if (recordAssignment()) return;
  if (isKeyword(token().text) || (findFunction(token().text) != nullptr)) unknownStatement();
  if (!peek().isSymbol("=") && !peek().isSymbol("(")) {
    // A name alone, or a name and words: a statement the preview does not know, or a call
    // of a SUB nobody defined.
    unknownStatement();
  }
  Token first = token();
  if (peek().isSymbol("(") && isUnknownFunction(first.text) && findFunction(first.text) == nullptr)
    failAt(first, "unknown statement " + upperCase(first.text));
  Expr place = target();
  if (!token().isSymbol("=")) {
    if (place.kind == Expr::Kind::Variable && place.operands.empty()) unknownStatement();
    unknownStatement();
  }
  advance();
  Expr value = expression();
  convertible(place, value);
  Statement& statement = at(emit(StatementKind::Assign));
  statement.targets.push_back(std::move(place));
  statement.arguments.push_back(std::move(value));
}

void Parser::parseSwap() {
  if (recordSwap()) return;
  Expr first = target();
  expectSymbol(",");
  Expr second = target();
  expectEnd();
  if (first.isString != second.isString || (!first.isString && first.type != second.type))
    fail("Type mismatch");
  Statement& statement = at(emit(StatementKind::Swap));
  statement.targets.push_back(std::move(first));
  statement.targets.push_back(std::move(second));
}

// MID$(text$, start[, length]) = value: the characters replaced in place.
void Parser::parseMid() {
  expectSymbol("(");
  Expr text = target();
  if (!text.isString) fail("Type mismatch");
  expectSymbol(",");
  std::vector<Expr> arguments;
  arguments.push_back(numberExpression());
  if (takeSymbol(",")) arguments.push_back(numberExpression());
  expectSymbol(")");
  expectSymbol("=");
  arguments.insert(arguments.begin(), stringExpression());
  Statement& statement = at(emit(StatementKind::MidAssign));
  statement.targets.push_back(std::move(text));
  statement.arguments = std::move(arguments);
}

void Parser::parseInput() {
  if (token().isSymbol("#")) return parseFileInput(false);
  bool keepCursor = takeSymbol(";");
  Expr prompt;
  bool questionMark = true;
  if (token().kind == Token::Kind::String) {
    prompt = primary();
    if (takeSymbol(","))
      questionMark = false;
    else
      expectSymbol(";");
  }
  std::vector<Expr> targets;
  do {
    targets.push_back(target());
  } while (takeSymbol(","));
  expectEnd();
  Statement& statement = at(emit(StatementKind::Input));
  statement.keepCursor = keepCursor;
  statement.questionMark = questionMark;
  statement.arguments.push_back(std::move(prompt));
  statement.targets = std::move(targets);
}

void Parser::parseLineInput() {
  if (!takeName("input")) fail("graphics statement LINE is not shown by the preview");
  if (token().isSymbol("#")) return parseFileInput(true);
  bool keepCursor = takeSymbol(";");
  Expr prompt;
  if (token().kind == Token::Kind::String) {
    prompt = primary();
    if (!takeSymbol(";") && !takeSymbol(",")) unknownStatement();
  }
  Expr place = target();
  if (!place.isString) fail("Type mismatch");
  expectEnd();
  Statement& statement = at(emit(StatementKind::LineInput));
  statement.keepCursor = keepCursor;
  statement.arguments.push_back(std::move(prompt));
  statement.targets.push_back(std::move(place));
}

Program parseProgram(std::string_view text, const ParseLimits& limits) {
  return Parser(limits).parse(text);
}

}  // namespace preview
