#include "console/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace console {
namespace {

class PosixFileSystem : public FileSystem {
 public:
  // Nothing waits here: an open that cannot complete at once (a FIFO that nobody reads) is
  // refused, and a write that cannot (a FIFO that is slow to read) says EAGAIN, for the
  // output file to wait for room while the program serves its signals. A regular file takes
  // its writes at once all the same.
  int create(const std::string& path) override {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  }
  ssize_t write(int fd, const char* data, std::size_t size) override {
    return ::write(fd, data, size);
  }
  int close(int fd) override { return ::close(fd); }
};

}  // namespace

FileSystem& realFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

}  // namespace console
