#pragma once

#include <string>
#include <vector>

#include "console/file_system.h"

namespace frontend {

// The real file system, noting the name of each file it creates, once, in their order.
class CreatedFileNames : public console::FileSystem {
 public:
  int create(const std::string& path) override;
  ssize_t write(int fd, const char* data, std::size_t size) override {
    return real_.write(fd, data, size);
  }
  int close(int fd) override { return real_.close(fd); }

  const std::vector<std::string>& names() const { return names_; }

 private:
  console::FileSystem& real_ = console::realFileSystem();
  std::vector<std::string> names_;
};

}  // namespace frontend
