#pragma once

#include <string_view>
#include <vector>

#include "console/screen_buffer.h"
#include "preview/basic_value.h"

namespace preview {

// What a function may look at while the program runs.
class FunctionContext {
 public:
  virtual ~FunctionContext() = default;
  virtual std::string inkey() = 0;
  virtual const console::ScreenBuffer& screen() const = 0;
};

// One intrinsic function. Arguments are checked for their number and types when the program
// is read; the body gets them evaluated.
struct BasicFunction {
  std::string_view name;  // lower case, with its suffix
  bool returnsString;
  // The types of the arguments, one letter each: 's' string, 'n' number, '*' either; the
  // ones from minArguments on may be left out.
  std::string_view arguments;
  std::size_t minArguments;
  // Only between the items of PRINT (TAB and SPC): they move the cursor, not make a value.
  bool printOnly;
  // The value from the arguments evaluated; none for the ones only PRINT carries out.
  Value (*body)(FunctionContext& context, const std::vector<Value>& arguments);
};

// The function of that name, or none.
const BasicFunction* findFunction(std::string_view name);

}  // namespace preview
