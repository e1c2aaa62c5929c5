// The Windows build's lookup of thread_local objects: each thread starts from the initial value,
// alone with its copy; over-aligned objects are aligned; a hundred variables (past the first table)
// all keep their values; and a lookup leaves the thread's last error as it was.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include <windows.h>

namespace {

thread_local int counter = 42;
struct alignas(64) Wide {
  unsigned char bytes[100];
};
thread_local Wide wide{};
template <int N>
thread_local int numbered = N;

template <int... N>
bool all_numbered_hold(std::integer_sequence<int, N...>, int shift) {
  ((numbered<N> += shift), ...);
  return ((numbered<N> == N + shift) && ...);
}

TEST(NativeTlsLookup, EachThreadHasItsOwnInitialisedCopies) {
  counter = 7;
  std::vector<int> seen(8, 0), others_ok(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &seen, &others_ok] {
      seen[t] = counter;
      counter = 100 + t;
      others_ok[t] = all_numbered_hold(std::make_integer_sequence<int, 100>(), t) &&
                     reinterpret_cast<std::uintptr_t>(&wide) % 64 == 0 && wide.bytes[99] == 0 && counter == 100 + t;
    });
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(seen[t], 42) << t;
    EXPECT_TRUE(others_ok[t]) << t;
  }
  EXPECT_EQ(counter, 7);
}

TEST(NativeTlsLookup, ALookupKeepsTheLastError) {
  std::thread([] {
    SetLastError(1234);
    const int first = numbered<3>;  // the thread's first lookup makes its table
    EXPECT_EQ(GetLastError(), 1234u);
    SetLastError(5678);
    EXPECT_EQ(counter + first, 45);
    EXPECT_EQ(GetLastError(), 5678u);
  }).join();
}

}  // namespace
#endif
