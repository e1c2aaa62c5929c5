/*
 * Writes debug lines to a replaceable writer, or to stderr while none is set. The writer is held
 * in an atomic, so it can be swapped at any time, and a mutex keeps lines from mixing.
 */
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "text/text.hpp"

namespace qv::text {

namespace {

std::atomic<DebugLineWriter>& line_writer() {
  static std::atomic<DebugLineWriter> writer{nullptr};
  return writer;
}

}  // namespace

void set_debug_line_writer(DebugLineWriter writer) { line_writer().store(writer); }

void write_debug_line(std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  static std::mutex one_at_a_time;
  std::lock_guard lock(one_at_a_time);
  if (DebugLineWriter writer = line_writer().load()) {
    // Runs under the lock, so a writer must not call `write_debug_line` itself.
    writer(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace qv::text
