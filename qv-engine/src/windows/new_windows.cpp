// The C++ allocation operators of the Windows build, with a cache of freed small blocks per thread.
// Every allocation of the C runtime goes to one heap behind one lock, and the engine's workers
// allocate and free small objects all the time: on a machine with many processors (and under Wine,
// whose heap is slower still) they spend much of their time waiting for each other there. Freed
// blocks of up to 1 KiB stay in the freeing thread's cache, by size class, for its next allocations
// of that class; a cache holds at most 32 KiB of a class and gives the rest back to the heap, and a thread's cache goes back to the heap when the thread ends (through the thread-exit
// destructors of thread_exit_windows.cpp).
#ifdef _WIN32

#include <cstddef>
#include <cstdlib>
#include <new>

#include <windows.h>

extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* dso_handle);

namespace {

// A block's header holds its size class (the heap's own blocks are 16-byte aligned; so is this).
constexpr std::size_t kHeader = 16;
constexpr std::size_t kClassBytes = 16;
constexpr std::size_t kClasses = 64;  // up to 1 KiB
// A cache keeps at most 32 KiB of each class (and at least 8 blocks): 2 MiB per thread at worst.
constexpr int kKeptBytesPerClass = 32 * 1024;
constexpr int kept_per_class(std::size_t c) {
  const int blocks = kKeptBytesPerClass / static_cast<int>((c + 1) * kClassBytes);
  return blocks < 8 ? 8 : blocks;
}
constexpr std::size_t kLargeClass = kClasses;  // past the cache: straight from and to the heap

struct FreeBlock {
  FreeBlock* next;
};

struct Cache {
  FreeBlock* lists[kClasses] = {};
  int counts[kClasses] = {};
};

// The running thread's cache, in a slot of Windows' own thread-local storage (a read of the thread's
// block, where the emulated thread_local of MinGW takes a lock).
DWORD cache_slot = TLS_OUT_OF_INDEXES;
// What the slot holds once the thread's cache has gone: the thread's last frees go to the heap.
Cache* const kGone = reinterpret_cast<Cache*>(alignof(Cache));

// Gives a thread's cache back to the heap when the thread ends: the last of its thread-exit
// destructors, since the cache is made by the thread's first allocation.
void release_cache(void* data) {
  auto* cache = static_cast<Cache*>(data);
  TlsSetValue(cache_slot, kGone);
  for (std::size_t c = 0; c < kClasses; ++c) {
    for (FreeBlock* b = cache->lists[c]; b != nullptr;) {
      FreeBlock* next = b->next;
      std::free(reinterpret_cast<unsigned char*>(b) - kHeader);
      b = next;
    }
  }
  std::free(cache);
}

__attribute__((constructor(101))) void make_cache_slot() { cache_slot = TlsAlloc(); }

Cache* thread_cache() {
  if (cache_slot == TLS_OUT_OF_INDEXES) return nullptr;
  auto* cache = static_cast<Cache*>(TlsGetValue(cache_slot));
  if (cache == kGone) return nullptr;
  if (cache == nullptr) {
    cache = static_cast<Cache*>(std::calloc(1, sizeof(Cache)));
    if (cache == nullptr) return nullptr;
    TlsSetValue(cache_slot, cache);
    if (__cxa_thread_atexit(release_cache, cache, nullptr) != 0) {
      TlsSetValue(cache_slot, kGone);
      std::free(cache);
      return nullptr;
    }
  }
  return cache;
}

void* allocate(std::size_t size) noexcept {
  const std::size_t c = size == 0 ? 0 : (size - 1) / kClassBytes;
  if (c < kClasses) {
    if (Cache* cache = thread_cache(); cache != nullptr && cache->lists[c] != nullptr) {
      FreeBlock* b = cache->lists[c];
      cache->lists[c] = b->next;
      --cache->counts[c];
      return b;
    }
  }
  const std::size_t bytes = c < kClasses ? (c + 1) * kClassBytes : size;
  if (bytes > SIZE_MAX - kHeader) return nullptr;
  auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + bytes));
  if (raw == nullptr) return nullptr;
  *reinterpret_cast<std::size_t*>(raw) = c < kClasses ? c : kLargeClass;
  return raw + kHeader;
}

void release(void* p) noexcept {
  if (p == nullptr) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
  const std::size_t c = *reinterpret_cast<std::size_t*>(raw);
  if (c < kClasses) {
    if (Cache* cache = thread_cache(); cache != nullptr && cache->counts[c] < kept_per_class(c)) {
      auto* b = static_cast<FreeBlock*>(p);
      b->next = cache->lists[c];
      cache->lists[c] = b;
      ++cache->counts[c];
      return;
    }
  }
  std::free(raw);
}

void* allocate_or_throw(std::size_t size) {
  for (;;) {
    if (void* p = allocate(size)) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

extern "C" {
// Named by the link options of the number module, so that these operators are linked before
// libstdc++'s are searched.
int qv_thread_cached_new = 1;
}

void* operator new(std::size_t size) { return allocate_or_throw(size); }
void* operator new[](std::size_t size) { return allocate_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }

#endif
