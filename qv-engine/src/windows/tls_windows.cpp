// GCC's emulated thread-local storage for the Windows build, in place of libgcc's. MinGW-w64 keeps
// every thread_local object there; libgcc finds the running thread's objects through
// pthread_getspecific, which in MinGW's thread library takes a lock and saves and restores the
// thread's last error on every call, and the engine reads its per-thread state (work budget, caches,
// precision) all the time: that lookup was a tenth of the self-test's time. Here the thread's table
// of objects sits in a slot of Windows' own thread-local storage, a read of the thread's block. The
// table is still handed to a thread-library key, whose callback frees the objects when the thread
// ends; that key is made after the one of thread_exit_windows.cpp, so the thread_local destructors
// run first, as they must. Layout and rules are libgcc's (emutls.c).
#ifdef _WIN32

#include <pthread.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <windows.h>

extern "C" {

// The compiler's description of one thread_local variable.
struct __emutls_object {
  std::uintptr_t size;
  std::uintptr_t align;
  union {
    std::uintptr_t offset;  // 1 + its index in every thread's table, 0 before its first use
    void* ptr;
  } loc;
  void* templ;  // its initial bytes, or null for zeros
};

void* __emutls_get_address(__emutls_object* obj);
void __emutls_register_common(__emutls_object* obj, std::uintptr_t size, std::uintptr_t align, void* templ);

// Named by the link options of the number module, so that these definitions are linked before
// libgcc's are searched.
int qv_native_tls_lookup = 1;
}

namespace {

// A thread's objects by offset - 1.
struct Table {
  std::uintptr_t size;
  void** data;
};

pthread_once_t once = PTHREAD_ONCE_INIT;
pthread_key_t free_key;
DWORD table_slot = TLS_OUT_OF_INDEXES;
pthread_mutex_t offset_mutex = PTHREAD_MUTEX_INITIALIZER;
std::uintptr_t offsets_given = 0;

void free_table(void* p) {
  auto* table = static_cast<Table*>(p);
  TlsSetValue(table_slot, nullptr);
  for (std::uintptr_t i = 0; i < table->size; ++i)
    if (table->data[i] != nullptr) std::free(static_cast<void**>(table->data[i])[-1]);
  std::free(table->data);
  std::free(table);
}

void init() {
  table_slot = TlsAlloc();
  if (table_slot == TLS_OUT_OF_INDEXES || pthread_key_create(&free_key, free_table) != 0) std::abort();
}

void* allocate(const __emutls_object* obj) {
  void* ret;
  if (obj->align <= sizeof(void*)) {
    void* p = std::malloc(obj->size + sizeof(void*));
    if (p == nullptr) std::abort();
    static_cast<void**>(p)[0] = p;
    ret = static_cast<char*>(p) + sizeof(void*);
  } else {
    void* p = std::malloc(obj->size + sizeof(void*) + obj->align - 1);
    if (p == nullptr) std::abort();
    ret = reinterpret_cast<void*>((reinterpret_cast<std::uintptr_t>(p) + sizeof(void*) + obj->align - 1) &
                                  ~(obj->align - 1));
    static_cast<void**>(ret)[-1] = p;
  }
  if (obj->templ != nullptr) {
    std::memcpy(ret, obj->templ, obj->size);
  } else {
    std::memset(ret, 0, obj->size);
  }
  return ret;
}

// The thread's table with room for `offset`, made or grown.
Table* table_with_room(Table* table, std::uintptr_t offset) {
  pthread_mutex_lock(&offset_mutex);
  std::uintptr_t size = offsets_given;
  pthread_mutex_unlock(&offset_mutex);
  size = (size > offset ? size : offset) + 32;
  if (table == nullptr) {
    table = static_cast<Table*>(std::calloc(1, sizeof(Table)));
    if (table == nullptr) std::abort();
  }
  void** data = static_cast<void**>(std::realloc(table->data, size * sizeof(void*)));
  if (data == nullptr) std::abort();
  std::memset(data + table->size, 0, (size - table->size) * sizeof(void*));
  table->data = data;
  table->size = size;
  TlsSetValue(table_slot, table);
  pthread_setspecific(free_key, table);
  return table;
}

}  // namespace

void* __emutls_get_address(__emutls_object* obj) {
  std::uintptr_t offset = __atomic_load_n(&obj->loc.offset, __ATOMIC_ACQUIRE);
  if (__builtin_expect(offset == 0, 0)) {
    pthread_once(&once, init);
    pthread_mutex_lock(&offset_mutex);
    offset = obj->loc.offset;
    if (offset == 0) {
      offset = ++offsets_given;
      __atomic_store_n(&obj->loc.offset, offset, __ATOMIC_RELEASE);
    }
    pthread_mutex_unlock(&offset_mutex);
  }
  // TlsGetValue clears the thread's last error, which the caller may be about to read.
  const DWORD last_error = GetLastError();
  auto* table = static_cast<Table*>(TlsGetValue(table_slot));
  if (__builtin_expect(table == nullptr || offset > table->size, 0)) table = table_with_room(table, offset);
  void* ret = table->data[offset - 1];
  if (__builtin_expect(ret == nullptr, 0)) {
    ret = allocate(obj);
    table->data[offset - 1] = ret;
  }
  SetLastError(last_error);
  return ret;
}

void __emutls_register_common(__emutls_object* obj, std::uintptr_t size, std::uintptr_t align, void* templ) {
  if (obj->size < size) {
    obj->size = size;
    obj->templ = nullptr;
  }
  if (obj->align < align) obj->align = align;
  if (templ != nullptr && size == obj->size) obj->templ = templ;
}

#endif
