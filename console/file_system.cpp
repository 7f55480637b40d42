#include "console/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace console {
namespace {

class PosixFileSystem : public FileSystem {
 public:
  // An open that cannot complete at once (a FIFO that nobody reads) is refused rather than
  // waited for: the program would hang with the keyboard in raw mode. Writes do wait.
  int create(const std::string& path) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return fd;
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
      int error = errno;
      ::close(fd);
      errno = error;
      return -1;
    }
    return fd;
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
