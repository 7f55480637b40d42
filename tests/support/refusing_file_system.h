#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "console/file_system.h"

namespace testing_support {

// The real file system, except that it refuses one write, the k-th call of write counted
// from 1, as a full disk does (ENOSPC); 0 refuses none. With a most, each write takes at most
// that many bytes, as a nearly full disk may. It counts the writes and keeps the file's size
// after each one it let through, so a fault-free run tells where the writes of a faulty one
// fall.
class RefusingFileSystem : public console::FileSystem {
 public:
  explicit RefusingFileSystem(std::size_t refused = 0, std::size_t most = 0)
      : refused_(refused), most_(most) {}

  int create(const std::string& path) override;
  ssize_t write(int fd, const char* data, std::size_t size) override;
  int close(int fd) override;

  std::size_t writes() const { return writes_; }
  // The bytes on disk after write k (k >= 1); element 0 is the empty start.
  const std::vector<std::size_t>& sizesAfter() const { return sizesAfter_; }
  bool refusedOne() const { return refusedOne_; }

 private:
  std::size_t refused_;
  std::size_t most_;
  std::size_t writes_ = 0;
  std::size_t written_ = 0;
  std::vector<std::size_t> sizesAfter_{0};
  bool refusedOne_ = false;
};

// The real file system with the permission checks of a user who is not root: creating over
// a file without write permission is refused (EACCES), even when the tests run as root.
class UserFileSystem : public console::FileSystem {
 public:
  int create(const std::string& path) override;
  ssize_t write(int fd, const char* data, std::size_t size) override {
    return console::realFileSystem().write(fd, data, size);
  }
  int close(int fd) override { return console::realFileSystem().close(fd); }
};

}  // namespace testing_support
