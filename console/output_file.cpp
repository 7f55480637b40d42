#include "console/output_file.h"

#include <cerrno>
#include <cstring>

#include "console/system_failure.h"

namespace console {
namespace {
constexpr std::size_t kWriteOutSize = 1 << 16;
}

OutputFile::~OutputFile() { closeQuietly(); }

void OutputFile::open(const std::string& name) {
  if (isOpen()) throw SystemFailure("output file already open");
  if (name.empty()) throw SystemFailure("empty file name");
  if (name.find('\0') != std::string::npos) throw SystemFailure("invalid file name");
  int fd = fs_.create(name);
  if (fd < 0) throw SystemFailure("cannot create " + name + ": " + std::strerror(errno));
  fd_ = fd;
  name_ = name;
  buffer_.clear();
}

void OutputFile::requireOpen() const {
  if (!isOpen()) throw SystemFailure("output file not open");
}

void OutputFile::writeText(std::string_view text) {
  requireOpen();
  buffer_ += text;
  if (buffer_.size() >= kWriteOutSize) writeOut();
}

void OutputFile::writeLine(std::string_view text) {
  requireOpen();
  buffer_ += text;
  buffer_ += "\r\n";
  if (buffer_.size() >= kWriteOutSize) writeOut();
}

void OutputFile::writeOut() {
  std::size_t done = 0;
  while (isOpen() && done < buffer_.size()) {
    ssize_t n = fs_.write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int error = n < 0 ? errno : ENOSPC;
      // What the file system refused is dropped: the file keeps exactly what it took.
      buffer_.clear();
      throw SystemFailure("write to " + name_ + " refused: " + std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputFile::close() {
  if (!isOpen()) return;
  try {
    writeOut();
  } catch (...) {
    closeQuietly();
    throw;
  }
  int fd = fd_;
  fd_ = -1;
  if (fs_.close(fd) != 0 && errno != EINTR) throw SystemFailure("close refused");
}

void OutputFile::closeQuietly() noexcept {
  if (!isOpen()) return;
  try {
    writeOut();
  } catch (...) {
  }
  fs_.close(fd_);
  fd_ = -1;
  buffer_.clear();
}

}  // namespace console
