// The Windows build's allocation operators with their per-thread caches: every size gets a block of
// its own, aligned for any object, that keeps what is written to it; freed blocks come back to the
// thread that freed them; blocks freed on another thread than their own, and many threads
// allocating and freeing at once, leave every block whole.
#ifdef _WIN32
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <thread>
#include <vector>

namespace {

TEST(ThreadCachedNew, BlocksAreAlignedDistinctAndKeepTheirBytes) {
  struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char fill;
  };
  std::vector<Block> blocks;
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 100u, 1023u, 1024u, 1025u, 4096u, 100000u}) {
    for (int copy = 0; copy < 3; ++copy) {
      auto* p = static_cast<unsigned char*>(::operator new(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
      const auto fill = static_cast<unsigned char>(blocks.size() + 1);
      std::memset(p, fill, size);
      blocks.push_back({p, size, fill});
    }
  }
  std::set<unsigned char*> distinct;
  for (const Block& b : blocks) {
    EXPECT_TRUE(distinct.insert(b.p).second);
    for (std::size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.p[i], b.fill) << b.size;
  }
  for (const Block& b : blocks) ::operator delete(b.p);
}

TEST(ThreadCachedNew, AFreedSmallBlockIsTheThreadsNextOfItsSize) {
  void* first = ::operator new(40);
  ::operator delete(first);
  void* again = ::operator new(33);  // the same class of 48 bytes
  EXPECT_EQ(first, again);
  ::operator delete(again);
  void* nothrow = ::operator new(40, std::nothrow);
  EXPECT_NE(nothrow, nullptr);
  ::operator delete(nothrow, std::nothrow);
}

TEST(ThreadCachedNew, BlocksFreedElsewhereAndManyThreadsAtOnce) {
  // Made here, freed by another thread, which then reuses them for its own.
  std::vector<std::unique_ptr<std::vector<int>>> made;
  for (int i = 0; i < 1000; ++i) made.push_back(std::make_unique<std::vector<int>>(i % 200, i));
  std::thread([&] { made.clear(); }).join();
  std::vector<std::thread> threads;
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &failures] {
      std::vector<std::unique_ptr<std::vector<int>>> live(64);
      for (int i = 0; i < 20000; ++i) {
        auto& slot = live[static_cast<std::size_t>(i) % live.size()];
        if (slot && !slot->empty() && ((*slot)[0] != slot->back() || slot->back() != static_cast<int>(slot->size())))
          ++failures[static_cast<std::size_t>(t)];
        const int n = 1 + (i * 7919 + t) % 300;
        slot = std::make_unique<std::vector<int>>(static_cast<std::size_t>(n), n);
      }
    });
  for (std::thread& t : threads) t.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
#endif
