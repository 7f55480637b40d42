// Declarations: DIM, REDIM, ERASE, OPTION BASE, the DEF types, CONST, COMMON and CLEAR.
#include <algorithm>

#include "preview/ascii_text.h"
#include "preview/program_parser.h"
#include "preview/qbasic_words.h"

namespace preview {
namespace {

// A constant's value may use constants, operators and functions of them, nothing that
// changes while the program runs.
bool constant(const Expr& expr) {
  switch (expr.kind) {
    case Expr::Kind::Constant:
      return true;
    case Expr::Kind::Unary:
    case Expr::Kind::Binary:
      for (const Expr& operand : expr.operands)
        if (!constant(operand)) return false;
      return true;
    default:
      return false;
  }
}

}  // namespace

// AS INTEGER, LONG, SINGLE, DOUBLE, STRING or STRING * n; `otherwise` without one.
NameType Parser::asClause(NameType otherwise) {
  if (!takeName("as")) return otherwise;
  if (takeName("integer")) return NameType{'%', 0};
  if (takeName("long")) return NameType{'&', 0};
  if (takeName("single")) return NameType{'!', 0};
  if (takeName("double")) return NameType{'#', 0};
  if (takeName("string")) {
    if (!takeSymbol("*")) return NameType{'$', 0};
    if (token().kind != Token::Kind::Number || token().number.number < 1 ||
        token().number.number > 32767)
      unknownStatement();
    auto length = static_cast<std::uint16_t>(token().number.number);
    advance();
    return NameType{'$', length};
  }
  if (token().kind == Token::Kind::Name && recordTypes_.contains(token().text)) {
    NameType record;
    record.record = token().text;
    advance();
    return record;
  }
  if (token().kind == Token::Kind::Name && !isKeyword(token().text))
    failAt(token(), "Type not defined");
  unknownStatement();
}

void Parser::parseDim() {
  bool shared = takeName("shared");
  if (shared && procedure_ != -1) fail("DIM SHARED not allowed in a SUB or FUNCTION");
  declare(false, shared);
}

void Parser::parseRedim() {
  bool shared = takeName("shared");
  declare(true, shared);
}

// The names of a DIM or REDIM: arrays with their bounds, or variables with their type.
void Parser::declare(bool redim, bool shared) {
  do {
    if (token().kind != Token::Kind::Name || isKeyword(token().text)) unknownStatement();
    Token name = token();
    std::string spelled = name.text;
    advance();
    std::vector<Expr> bounds;
    bool isArray = false;
    if (takeSymbol("(")) {
      isArray = true;
      do {
        Expr first = numberExpression();
        if (takeName("to")) {
          bounds.push_back(std::move(first));
          bounds.push_back(numberExpression());
        } else {
          Expr base = node(Expr::Kind::Constant);
          base.constant = Value::ofNumber(optionBase_, NumberType::Integer);
          base.type = NumberType::Integer;
          bounds.push_back(std::move(base));
          bounds.push_back(std::move(first));
        }
      } while (takeSymbol(","));
      expectSymbol(")");
      if (bounds.size() > 120) fail("Too many dimensions");
    }
    NameType given = typeOf(spelled);
    NameType type = asClause(given);
    if (!type.record.empty()) {
      if (redim && bounds.empty()) unknownStatement();
      declareRecord(spelled, type.record, std::move(bounds), shared, redim);
      continue;
    }
    if (type.suffix != given.suffix || type.fixedLength != 0) {
      if (spelled.find_first_of("$%&!#") != std::string::npos) failAt(name, "Duplicate definition");
      (procedure_ != -1 ? localTypes_ : moduleTypes_)[spelled] = type;
    }
    std::string k = key(spelled);
    if (shared) sharedEverywhere_.insert((isArray ? "()" : "") + k);
    if (!isArray) {
      if (redim) unknownStatement();
      scalar(spelled);
      continue;
    }
    emitDim(spelled, std::move(bounds), redim);
  } while (takeSymbol(","));
  expectEnd();
}

void Parser::parseErase() {
  std::size_t index = emit(StatementKind::Erase);
  do {
    if (token().kind != Token::Kind::Name) unknownStatement();
    std::string spelled = token().text;
    advance();
    if (const std::vector<RecordField>* fields = recordOf(spelled, true)) {
      for (const RecordField& field : *fields)
        at(index).targets.push_back(array(spelled + field.name, false));
      continue;
    }
    at(index).targets.push_back(array(spelled, false));
  } while (takeSymbol(","));
  expectEnd();
}

void Parser::parseOption() {
  expectName("base");
  if (token().kind != Token::Kind::Number ||
      (token().number.number != 0 && token().number.number != 1))
    unknownStatement();
  optionBase_ = static_cast<int>(token().number.number);
  advance();
  expectEnd();
}

// DEFINT A-Z, DEFSTR S and the like: the type of the names without a suffix that start with
// those letters.
void Parser::parseDefType() {
  const std::string& word = tokens_[at_ - 1].text;
  char suffix = word == "defint"   ? '%'
                : word == "deflng" ? '&'
                : word == "defdbl" ? '#'
                : word == "defstr" ? '$'
                                   : '!';
  do {
    if (token().kind != Token::Kind::Name || token().text.size() != 1) unknownStatement();
    char first = token().text[0];
    char last = first;
    advance();
    if (takeSymbol("-")) {
      if (token().kind != Token::Kind::Name || token().text.size() != 1) unknownStatement();
      last = token().text[0];
      advance();
    }
    if (last < first) unknownStatement();
    for (char c = first; c <= last; ++c) defaultSuffix_[c - 'a'] = suffix;
  } while (takeSymbol(","));
  expectEnd();
}

void Parser::parseConst() {
  do {
    if (token().kind != Token::Kind::Name || isKeyword(token().text)) unknownStatement();
    Token name = token();
    advance();
    expectSymbol("=");
    Expr value = expression();
    if (!constant(value)) failAt(name, "Invalid constant");
    std::map<std::string, Expr>& constants = procedure_ != -1 ? localConstants_ : moduleConstants_;
    if (constants.contains(name.text)) failAt(name, "Duplicate definition");
    // A constant with a suffix is of that type; one without takes its value's.
    char last = name.text.back();
    if (std::string_view("$%&!#").find(last) != std::string_view::npos) {
      if ((last == '$') != value.isString) fail("Type mismatch");
    }
    constants.emplace(name.text, std::move(value));
  } while (takeSymbol(","));
  expectEnd();
}

// COMMON SHARED names are the module's in every procedure; COMMON alone shares them with
// programs CHAIN runs, which the preview has none of.
void Parser::parseCommon() {
  bool shared = takeName("shared");
  if (token().isSymbol("/")) unknownStatement();
  for (const ListedName& name : listedNames())
    if (shared) sharedEverywhere_.insert((name.isArray ? "()" : "") + key(name.spelled));
}

std::vector<Parser::ListedName> Parser::listedNames() {
  std::vector<ListedName> names;
  do {
    if (token().kind != Token::Kind::Name || isKeyword(token().text)) unknownStatement();
    ListedName name;
    name.spelled = token().text;
    advance();
    if (takeSymbol("(")) {
      // The number of dimensions, which older programs give, changes nothing.
      if (token().kind == Token::Kind::Number) advance();
      expectSymbol(")");
      name.isArray = true;
    }
    NameType given = typeOf(name.spelled);
    name.type = asClause(given);
    if (!name.type.record.empty()) fail("TYPE records are shared by DIM SHARED");
    if (name.type.suffix != given.suffix || name.type.fixedLength != 0)
      (procedure_ != -1 ? localTypes_ : moduleTypes_)[name.spelled] = name.type;
    names.push_back(std::move(name));
  } while (takeSymbol(","));
  expectEnd();
  return names;
}

void Parser::emitDim(const std::string& spelled, std::vector<Expr> bounds, bool redim) {
  Expr whole = array(spelled, true);
  std::size_t index = emit(redim ? StatementKind::Redim : StatementKind::Dim);
  at(index).scope = whole.scope;
  at(index).slot = whole.slot;
  at(index).arguments = std::move(bounds);
  at(index).keptArray = procedure_ != -1 && staticArrays_.contains(key(spelled));
  // Bounds known before the run make a static array, as QuickBasic's compiler makes it.
  at(index).staticArray =
      !redim && std::all_of(at(index).arguments.begin(), at(index).arguments.end(),
                            [](const Expr& bound) { return bound.kind == Expr::Kind::Constant; });
}

void Parser::parseClear() {
  std::size_t index = emit(StatementKind::Clear);
  while (!atStatementEnd())
    if (!takeSymbol(",")) at(index).arguments.push_back(numberExpression());
}

}  // namespace preview
