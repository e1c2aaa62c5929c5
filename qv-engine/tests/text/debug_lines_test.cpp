// The developers' lines reach the writer the program set, whole and one at a time from any number
// of threads; without one they go to standard error.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "text/text.hpp"

namespace {

std::vector<std::string>& written() {
  static std::vector<std::string> lines;
  return lines;
}

// Appends without a lock of its own: the writer is called one line at a time.
void collect(std::string_view line) { written().emplace_back(line); }

TEST(DebugLineWriter, GoWholeToTheWriterSetFromEveryThread) {
  written().clear();
  qv::text::set_debug_line_writer(collect);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) qv::text::write_debug_line("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (std::thread& t : threads) t.join();
  qv::text::set_debug_line_writer(nullptr);
  ASSERT_EQ(written().size(), 1600u);
  for (const std::string& line : written()) {
    EXPECT_TRUE(line.starts_with("thread ")) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;  // one newline, at the end
  }
}

TEST(DebugLineWriter, GoToStandardErrorWithoutAWriter) {
  written().clear();
  testing::internal::CaptureStderr();
  qv::text::write_debug_line("check failed: residual 0.5");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "check failed: residual 0.5\n");
  EXPECT_TRUE(written().empty());
}

}  // namespace
