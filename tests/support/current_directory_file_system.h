#pragma once

#include <cerrno>
#include <string>

#include "console/file_system.h"

namespace testing_support {

// The real file system, kept to the current directory: whatever name random keys type
// must not reach a file elsewhere.
class CurrentDirectoryFileSystem : public console::FileSystem {
 public:
  int create(const std::string& path) override {
    if (path.find('/') != std::string::npos) {
      errno = EACCES;
      return -1;
    }
    return real_.create(path);
  }
  ssize_t write(int fd, const char* data, std::size_t size) override {
    return real_.write(fd, data, size);
  }
  int close(int fd) override { return real_.close(fd); }

 private:
  console::FileSystem& real_ = console::realFileSystem();
};

}  // namespace testing_support
