#pragma once

#include <span>
#include <string_view>

namespace soak {

// What a prompt takes: a number, one text item, a whole line, or one of a few words.
enum class Answer { Number, Text, Line, Choice };

// A prompt of the builder's wizards and commands, as it starts its row. Where two prompts
// read alike, the row above tells them apart: `above` is how that row starts (empty when
// the prompt stands alone). `choices` lists the words a Choice prompt acts on.
struct KnownPrompt {
  std::string_view text;
  Answer answer;
  std::string_view choices = {};
  std::string_view above = {};
};

// Every prompt that the commands of the four modules ask, besides the modules' own.
std::span<const KnownPrompt> wizardPrompts();

}  // namespace soak
