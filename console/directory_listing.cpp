/*
 * Builds the text lines of a listing of the current directory. The path comes first, then each
 * entry that readdir yields is classified, formatted to fixed columns and packed four to a line,
 * and the free space closes the list. Failing to get the path or open the directory throws, while
 * a failed stat or statvfs only falls back to a default.
 */
#include "console/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "console/screen_buffer.h"
#include "console/system_failure.h"

namespace console {
namespace {

// Padded to a width in screen cells: one a character as the screen decodes it, not a byte.
std::string padded(std::string text, std::size_t width) {
  std::size_t cells = decodeUtf8(text).size();
  if (cells < width) text.append(width - cells, ' ');
  return text;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

std::string currentDirectory() {
  // With a null buffer getcwd allocates the path with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&free)> path(getcwd(nullptr, 0), &free);
  if (!path)
    throw SystemFailure(std::string("cannot read the current directory's path: ") +
                        std::strerror(errno));
  return path.get();
}

}  // namespace

std::string directoryEntryText(const std::string& name, bool isDirectory) {
  // "." and ".." are names, not extensions.
  bool onlyDots = name.find_first_not_of('.') == std::string::npos;
  // Searching from index 1 keeps ".profile" whole; "a.tar.gz" splits into "a" and ".tar.gz", whose
  // 7 cells overrun the 4 and widen the entry to 21.
  std::size_t dot = onlyDots ? std::string::npos : name.find('.', 1);
  std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  return padded(base, 8) + padded(extension, 4) + (isDirectory ? "<DIR> " : "      ");
}

std::vector<std::string> directoryListing() {
  std::vector<std::string> lines{currentDirectory()};
  std::unique_ptr<DIR, DirCloser> dir(opendir("."));
  if (!dir)
    throw SystemFailure(std::string("cannot read the current directory: ") + std::strerror(errno));
  std::string line;
  int onLine = 0;
  int entries = 0;
  while (dirent* entry = readdir(dir.get())) {
    bool isDirectory = entry->d_type == DT_DIR;
    // Some file systems leave the type unknown, and a link must be followed to its target; a
    // dangling link fails stat and lists as no directory.
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat info {};
      isDirectory = stat(entry->d_name, &info) == 0 && S_ISDIR(info.st_mode);
    }
    line += directoryEntryText(entry->d_name, isDirectory);
    ++entries;
    if (++onLine == 4) {
      lines.push_back(line);
      line.clear();
      onLine = 0;
    }
  }
  if (entries == 0) throw SystemFailure("the current directory has no entries");
  // When the count is a multiple of four this line is empty and shows as a blank one.
  lines.push_back(line);
  struct statvfs fs {};
  unsigned long long freeBytes = 0;
  // Widened before multiplying, so that large file systems do not overflow; on failure the line
  // reports 0.
  if (statvfs(".", &fs) == 0)
    freeBytes = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
  lines.push_back(" " + std::to_string(freeBytes) + " Bytes free");
  return lines;
}

}  // namespace console
