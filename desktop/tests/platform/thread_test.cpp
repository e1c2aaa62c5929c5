// Threads of the platform layer: the body runs once, joined or detached; the stack has the size
// asked for (a recursion that needs most of 64 MiB completes); and on Windows the stack is reserved
// whole but only the pages touched are committed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/platform.hpp"

#ifdef _WIN32
#include <windows.h>
#endif

namespace desk::platform {
namespace {

constexpr std::size_t kStack = 64u * 1024u * 1024u;

TEST(Thread, JoinedAndDetachedBodiesRunOnce) {
  std::atomic<int> runs{0};
  {
    std::optional<Thread> joined = Thread::start([&] { runs.fetch_add(1); }, kStack, false);
    ASSERT_TRUE(joined.has_value());
    joined->join();
    EXPECT_EQ(runs.load(), 1);
    joined->join();  // a second join does nothing
  }
  {
    std::optional<Thread> by_destructor = Thread::start([&] { runs.fetch_add(1); }, kStack, false);
    ASSERT_TRUE(by_destructor.has_value());
  }
  EXPECT_EQ(runs.load(), 2);

  std::mutex mutex;
  std::condition_variable done;
  bool ran = false;
  std::optional<Thread> detached = Thread::start(
      [&] {
        std::lock_guard lock(mutex);
        ran = true;
        done.notify_one();
      },
      kStack, true);
  ASSERT_TRUE(detached.has_value());
  detached.reset();  // dropping a detached thread's handle neither waits nor stops it
  std::unique_lock lock(mutex);
  EXPECT_TRUE(done.wait_for(lock, std::chrono::minutes(1), [&] { return ran; }));
}

// Each level keeps 64 KiB on the stack; 600 levels need 38 MiB, past the 8 MiB of a Debian
// thread's default and the 2 MiB of a Windows one.
[[gnu::noinline]] std::size_t deep(std::size_t levels) {
  volatile unsigned char block[64 * 1024];
  block[0] = static_cast<unsigned char>(levels);
  block[sizeof block - 1] = block[0];
  if (levels == 0) return block[sizeof block - 1];
  return deep(levels - 1) + block[0] - block[sizeof block - 1] + 1;
}

TEST(Thread, TheStackHasTheSizeAskedFor) {
  std::size_t result = 0;
  std::optional<Thread> thread = Thread::start([&] { result = deep(600); }, kStack, false);
  ASSERT_TRUE(thread.has_value());
  thread->join();
  EXPECT_EQ(result, 600u);
}

#ifdef _WIN32
// The thread's stack allocation: its whole size and the part committed, walked with VirtualQuery
// from the allocation that holds a local variable.
struct StackUse {
  std::size_t reserved = 0, committed = 0;
};
StackUse current_stack_use() {
  MEMORY_BASIC_INFORMATION info{};
  volatile int here = 0;
  VirtualQuery(const_cast<int*>(&here), &info, sizeof info);
  void* const base = info.AllocationBase;
  StackUse use;
  auto* at = static_cast<std::uint8_t*>(base);
  while (VirtualQuery(at, &info, sizeof info) == sizeof info && info.AllocationBase == base) {
    use.reserved += info.RegionSize;
    if (info.State == MEM_COMMIT) use.committed += info.RegionSize;
    at += info.RegionSize;
  }
  return use;
}

// Wine commits every thread's whole stack, whatever the thread asked for; only Windows shows the
// difference the reservation makes.
bool under_wine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST(Thread, TheStackIsReservedNotCommitted) {
  StackUse use;
  std::optional<Thread> thread = Thread::start([&] { use = current_stack_use(); }, kStack, false);
  ASSERT_TRUE(thread.has_value());
  thread->join();
  EXPECT_GE(use.reserved, kStack);
  if (under_wine()) GTEST_SKIP() << "Wine commits the whole stack (" << use.committed << " bytes)";
  EXPECT_LT(use.committed, std::size_t{4} * 1024 * 1024) << "committed " << use.committed << " of " << use.reserved;
}

// The x87 unit's precision in the thread is the runtime's 64 bits, as in threads the runtime starts
// (Windows itself starts threads with 53).
TEST(Thread, TheX87UnitHasTheRuntimesPrecision) {
  unsigned short control = 0;
  std::optional<Thread> thread = Thread::start([&] { asm volatile("fnstcw %0" : "=m"(control)); }, kStack, false);
  ASSERT_TRUE(thread.has_value());
  thread->join();
  EXPECT_EQ(control & 0x0300, 0x0300) << std::hex << control;
}
#endif

}  // namespace
}  // namespace desk::platform
