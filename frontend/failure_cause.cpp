#include "frontend/failure_cause.h"

#include <new>

#include "console/system_failure.h"

namespace frontend {

std::string failureCause(const std::exception& failure) {
  if (dynamic_cast<const console::SystemFailure*>(&failure) != nullptr) return failure.what();
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "out of memory";
  return std::string("an unforeseen failure (") + failure.what() + ")";
}

}  // namespace frontend
