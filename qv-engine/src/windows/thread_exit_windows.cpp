// Destructors of thread_local objects in the Windows build. MinGW-w64 keeps thread_local objects in
// GCC's emulated thread-local storage, which frees a thread's objects from a thread-exit callback
// of its own, and libstdc++ runs their destructors from another; the two run in the order their
// callbacks were registered, and the storage is usually registered first, so destructors ran on
// freed memory and a thread's exit crashed. This definition takes the place of libstdc++'s: the
// destructors are kept in a list of the thread's own, run from a callback registered before any
// thread-local storage exists, so they run while their objects are still there.
#ifdef _WIN32

#include <pthread.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include <windows.h>

namespace {

using Destructor = std::pair<void (*)(void*), void*>;

pthread_key_t exit_key;
// The list of the running thread, in a slot of Windows' own thread-local storage (not emulated,
// so it is there whatever the order of the exit callbacks).
DWORD list_slot = TLS_OUT_OF_INDEXES;

void run_destructors(void*) {
  // A destructor can create thread_local objects of its own: run until the list stays empty.
  while (auto* list = static_cast<std::vector<Destructor>*>(TlsGetValue(list_slot))) {
    TlsSetValue(list_slot, nullptr);
    for (auto it = list->rbegin(); it != list->rend(); ++it) it->first(it->second);
    delete list;
  }
}

// Before every C++ static initialiser, so before the first thread-local object: keys' callbacks
// run in the order the keys were made.
__attribute__((constructor(101))) void make_exit_key() {
  list_slot = TlsAlloc();
  if (list_slot == TLS_OUT_OF_INDEXES || pthread_key_create(&exit_key, run_destructors) != 0) std::abort();
}

}  // namespace

extern "C" {
// Named by the link options of the number module, so that this object is linked before
// libstdc++'s definition is searched.
int qv_thread_exit_destructors = 1;

int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* /*dso_handle*/) {
  auto* list = static_cast<std::vector<Destructor>*>(TlsGetValue(list_slot));
  if (list == nullptr) {
    list = new std::vector<Destructor>();
    TlsSetValue(list_slot, list);
    // A non-null value makes the key's callback run when the thread ends.
    pthread_setspecific(exit_key, list);
  }
  list->emplace_back(destructor, object);
  return 0;
}
}

#endif
