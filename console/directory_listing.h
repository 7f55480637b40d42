#pragma once

#include <string>
#include <vector>

namespace console {

// One entry's 18 columns: name part padded to 8, extension part (from the first dot that is
// not the first character) padded to 4, then "<DIR> " or 6 blanks. Long names stay whole.
std::string directoryEntryText(const std::string& name, bool isDirectory);

// The lines of the current directory's listing: its absolute path, the entries four to a
// line in the order the file system gives them, and the free space line. Fails with
// SystemFailure when the directory cannot be read or has no entries.
std::vector<std::string> directoryListing();

}  // namespace console
