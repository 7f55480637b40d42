#include "tests/support/command_rig.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/builder_run.h"
#include "tests/support/builder_script.h"

namespace testing_support {

CommandRig::CommandRig(File file) {
  if (file == File::Open) openFile();
}

builder::Next CommandRig::run(builder::CommandHandler command,
                              const std::vector<std::string>& answers) {
  answer(terminal, answers);
  return command(context_);
}

builder::Next CommandRig::run(const builder::ModuleTable& module, std::string_view keyword,
                              const std::vector<std::string>& answers) {
  auto command = std::find_if(module.commands.begin(), module.commands.end(),
                              [&](const builder::Command& c) { return c.keyword == keyword; });
  if (command == module.commands.end()) throw std::logic_error("no such keyword");
  context_.module = &module;
  return run(command->run, answers);
}

std::string CommandRig::written(builder::CommandHandler command,
                                const std::vector<std::string>& answers) {
  run(command, answers);
  return fileBytes();
}

void CommandRig::openFile() { file_.open(kOutputName); }

std::string CommandRig::fileBytes() {
  if (file_.isOpen()) file_.writeOut();
  return dir_.read(kOutputName);
}

std::vector<std::string> CommandRig::shown() const { return screenLines(console_.screen()); }

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace testing_support
