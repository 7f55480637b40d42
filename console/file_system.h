#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace console {

// The few file operations the output file needs, abstract so that tests can refuse them.
// Each returns what the POSIX call of the same name returns, with errno set on failure.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates or empties, for writing without waiting.
  virtual int create(const std::string& path) = 0;
  virtual ssize_t write(int fd, const char* data, std::size_t size) = 0;
  virtual int close(int fd) = 0;
};

// The real file system of the process.
FileSystem& realFileSystem();

}  // namespace console
