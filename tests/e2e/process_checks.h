#pragma once
// What a program leaves behind: the processes it started, and the terminal's modes.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"

namespace e2e {

// One process as /proc shows it.
struct ProcessEntry {
  pid_t pid = 0;
  pid_t parent = 0;
  pid_t session = 0;
  char state = 0;  // 'Z' for one that has ended and waits for its parent
  std::string name;
};

inline std::vector<ProcessEntry> allProcesses() {
  std::vector<ProcessEntry> processes;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
    std::string file = entry.path().filename().string();
    if (file.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;  // ended meanwhile
    // "pid (name) state ppid pgrp session ...": the name may hold blanks and parentheses.
    std::size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    ProcessEntry process;
    process.pid = std::stoi(file);
    process.name = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 1));
    pid_t group = 0;
    rest >> process.state >> process.parent >> group >> process.session;
    processes.push_back(process);
  }
  return processes;
}

inline std::string describe(const std::vector<ProcessEntry>& processes) {
  std::string text;
  for (const ProcessEntry& process : processes)
    text += std::to_string(process.pid) + " (" + process.name + ") ";
  return text.empty() ? "none" : text;
}

// Every process below ancestor, however deep, zombies included.
inline std::vector<ProcessEntry> descendantsOf(pid_t ancestor) {
  std::vector<ProcessEntry> processes = allProcesses();
  std::map<pid_t, pid_t> parents;
  for (const ProcessEntry& process : processes) parents[process.pid] = process.parent;
  std::vector<ProcessEntry> found;
  for (const ProcessEntry& process : processes)
    for (pid_t up = process.parent; up > 1; up = parents.count(up) ? parents[up] : 0)
      if (up == ancestor) {
        found.push_back(process);
        break;
      }
  return found;
}

// The live processes of a session. A command's process that outlives its parent goes to
// init, which may take its time to reap it once it has ended.
inline std::vector<ProcessEntry> sessionMembers(pid_t session) {
  std::vector<ProcessEntry> found;
  for (const ProcessEntry& process : allProcesses())
    if (process.session == session && process.state != 'Z') found.push_back(process);
  return found;
}

}  // namespace e2e
