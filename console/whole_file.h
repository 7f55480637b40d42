#pragma once

#include <cstddef>
#include <string>

namespace console {

// What reading a whole file gave: its bytes, or why it was refused.
struct WholeFile {
  std::string bytes;
  int openError = 0;  // errno of a refused open; 0 when it opened
  int readError = 0;  // errno of a refused read (EISDIR for a directory)
  bool tooLarge = false;

  bool read() const { return openError == 0 && readError == 0 && !tooLarge; }
};

// Reads a file whole, in pieces, and stops once it holds more than `limit` bytes, so that
// neither a huge file nor an endless one (a device, a pipe) fills the memory.
WholeFile readWholeFile(const std::string& path, std::size_t limit);

}  // namespace console
