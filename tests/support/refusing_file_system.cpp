/*
 * Wraps the real file system to provoke write and permission errors on demand.
 */
#include "tests/support/refusing_file_system.h"

#include <sys/stat.h>

#include <cerrno>

namespace testing_support {

int RefusingFileSystem::create(const std::string& path) {
  return console::realFileSystem().create(path);
}

ssize_t RefusingFileSystem::write(int fd, const char* data, std::size_t size) {
  // The refused call is counted too but adds no entry to sizesAfter_. Counting starts at 1, so a
  // refused_ of 0 matches no call.
  if (++writes_ == refused_) {
    refusedOne_ = true;
    errno = ENOSPC;
    return -1;
  }
  if (most_ > 0 && size > most_) size = most_;
  ssize_t taken = console::realFileSystem().write(fd, data, size);
  if (taken > 0) written_ += static_cast<std::size_t>(taken);
  sizesAfter_.push_back(written_);
  return taken;
}

int RefusingFileSystem::close(int fd) { return console::realFileSystem().close(fd); }

int UserFileSystem::create(const std::string& path) {
  struct stat status {};
  // A path that does not exist fails stat and goes on to be created.
  if (::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) {
    errno = EACCES;
    return -1;
  }
  return console::realFileSystem().create(path);
}

}  // namespace testing_support
