#pragma once

#include <exception>
#include <string>

namespace frontend {

// The cause of a failure that ended the run on the error panel, in plain words: what a
// SystemFailure says; "out of memory"; or, for one nobody foresaw, what it says of itself.
std::string failureCause(const std::exception& failure);

}  // namespace frontend
