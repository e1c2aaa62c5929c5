// Threads with a stack of a given size that is reserved rather than committed.
#include <cstdint>
#include <utility>

#include "platform/platform.hpp"

#ifdef _WIN32
#include <float.h>
#include <process.h>
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace desk::platform {

namespace {

using Body = std::function<void()>;

#ifdef _WIN32
unsigned __stdcall run_body(void* arg) {
  // Windows starts a thread with the x87 unit rounding to 53 bits; MinGW's runtime, whose math
  // functions and long double rely on 64, sets that for its own threads, and so it is set here.
  _fpreset();
  std::unique_ptr<Body> body(static_cast<Body*>(arg));
  (*body)();
  return 0;
}
#else
void* run_body(void* arg) {
  std::unique_ptr<Body> body(static_cast<Body*>(arg));
  (*body)();
  return nullptr;
}
#endif

}  // namespace

struct Thread::State {
#ifdef _WIN32
  HANDLE handle = nullptr;
#else
  pthread_t id{};
#endif
  bool joinable = false;
};

Thread::Thread() : state_(std::make_unique<State>()) {}

Thread::Thread(Thread&& other) noexcept : state_(std::move(other.state_)) {}

Thread::~Thread() { join(); }

#ifdef _WIN32

std::optional<Thread> Thread::start(std::function<void()> body, std::size_t stack_bytes, bool detached) {
  auto owned = std::make_unique<Body>(std::move(body));
  // _beginthreadex rather than CreateThread: the C runtime sets up its per-thread data.
  const std::uintptr_t handle = _beginthreadex(nullptr, static_cast<unsigned>(stack_bytes), &run_body, owned.get(),
                                               STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (handle == 0) return std::nullopt;
  owned.release();
  Thread thread;
  thread.state_->handle = reinterpret_cast<HANDLE>(handle);
  thread.state_->joinable = true;
  if (detached) {
    CloseHandle(thread.state_->handle);
    thread.state_->joinable = false;
  }
  return thread;
}

void Thread::join() {
  if (state_ && state_->joinable) {
    WaitForSingleObject(state_->handle, INFINITE);
    CloseHandle(state_->handle);
    state_->joinable = false;
  }
}

#else

std::optional<Thread> Thread::start(std::function<void()> body, std::size_t stack_bytes, bool detached) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return std::nullopt;
  Thread thread;
  bool ok = pthread_attr_setstacksize(&attr, stack_bytes) == 0 &&
            pthread_attr_setdetachstate(&attr, detached ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE) == 0;
  if (ok) {
    auto owned = std::make_unique<Body>(std::move(body));
    ok = pthread_create(&thread.state_->id, &attr, &run_body, owned.get()) == 0;
    if (ok) owned.release();
  }
  pthread_attr_destroy(&attr);
  if (!ok) return std::nullopt;
  thread.state_->joinable = !detached;
  return thread;
}

void Thread::join() {
  if (state_ && state_->joinable) {
    pthread_join(state_->id, nullptr);
    state_->joinable = false;
  }
}

#endif

}  // namespace desk::platform
