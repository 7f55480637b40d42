#include "console/output_file.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/system_failure.h"

namespace console {
namespace {

constexpr std::size_t kWriteOutSize = 1 << 16;

}  // namespace

OutputFile::~OutputFile() { closeQuietly(); }

void OutputFile::open(const std::string& name) {
  if (isOpen())
    throw SystemFailure("an output file is already open (\"" + name_ +
                        "\"); close# closes it first");
  if (name.empty()) throw SystemFailure("the output file's name is empty");
  if (name.find('\0') != std::string::npos)
    throw SystemFailure("the output file's name holds a NUL character");
  int fd = fs_.create(name);
  if (fd < 0) throw SystemFailure("cannot create \"" + name + "\": " + std::strerror(errno));
  fd_ = fd;
  name_ = name;
  size_ = 0;
  reserve(kWriteOutSize);
}

void OutputFile::requireOpen() const {
  if (!isOpen()) throw SystemFailure("no output file is open; open# names one first");
}

void OutputFile::reserve(std::size_t more) {
  if (more <= capacity_ - size_) return;
  // A line of any length is taken whole, so the buffer grows to hold it.
  const std::size_t capacity = std::max(size_ + more, 2 * capacity_);
  std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(grown.get(), buffer_.get(), size_);
  buffer_ = std::move(grown);
  capacity_ = capacity;
}

void OutputFile::append(std::string_view text) {
  reserve(text.size());
  if (!text.empty()) std::memcpy(buffer_.get() + size_, text.data(), text.size());
  size_ += text.size();
}

void OutputFile::writeText(std::string_view text) {
  requireOpen();
  append(text);
  if (size_ >= kWriteOutSize) writeOut();
}

void OutputFile::writeLine(std::string_view text) {
  requireOpen();
  append(text);
  append("\r\n");
  if (size_ >= kWriteOutSize) writeOut();
}

void OutputFile::writeLinePieces(std::span<const std::string_view> pieces) {
  requireOpen();
  std::size_t length = 2;
  for (std::string_view piece : pieces) length += piece.size();
  if (size_ + length >= kWriteOutSize) {
    // The line reaches the write-out size: piece by piece, to write out where those would.
    for (std::string_view piece : pieces) writeText(piece);
    writeLine({});
    return;
  }
  // The whole line stays below the write-out size, so no piece would have written out; and
  // an open file's buffer holds that size.
  char* out = buffer_.get() + size_;
  for (std::string_view piece : pieces) {
    if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  out[0] = '\r';
  out[1] = '\n';
  size_ += length;
}

void OutputFile::writeOut() { writeOut(Room::WaitFor); }

void OutputFile::writeOut(Room room) {
  std::size_t done = 0;
  while (isOpen() && done < size_) {
    ssize_t n = fs_.write(fd_, buffer_.get() + done, size_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (room == Room::TakeWhatIs) break;
      try {
        if (waitForRoom_) {
          waitForRoom_(fd_);
        } else {
          pollfd writable{fd_, POLLOUT, 0};
          poll(&writable, 1, -1);
        }
      } catch (...) {
        size_ = 0;
        throw;
      }
      continue;
    }
    if (n <= 0) {
      int error = n < 0 ? errno : ENOSPC;
      // What the file system refused is dropped: the file keeps exactly what it took.
      size_ = 0;
      throw SystemFailure("cannot write to \"" + name_ + "\": " + std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  size_ = 0;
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
  if (fs_.close(fd) != 0 && errno != EINTR)
    throw SystemFailure("cannot close \"" + name_ + "\": " + std::strerror(errno));
}

void OutputFile::closeQuietly() noexcept {
  if (!isOpen()) return;
  try {
    writeOut(Room::TakeWhatIs);
  } catch (...) {
  }
  fs_.close(fd_);
  fd_ = -1;
  size_ = 0;
}

}  // namespace console
