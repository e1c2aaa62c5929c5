// Worker threads: unnamed, 64 MiB of stack (reserved, not committed), detached unless joined.
#include "compute/compute.hpp"
#include "platform/platform.hpp"

namespace desk {

// The bool tells only whether the thread started. The thread is detached, so a caller that needs
// to wait for the body must use WorkerThread instead.
bool start_worker_thread(std::function<void()> body) {
  return platform::Thread::start(std::move(body), kWorkerStackBytes, true).has_value();
}

struct WorkerThread::State {
  platform::Thread thread;
};

std::optional<WorkerThread> WorkerThread::start(std::function<void()> body) {
  std::optional<platform::Thread> thread = platform::Thread::start(std::move(body), kWorkerStackBytes, false);
  if (!thread) return std::nullopt;
  WorkerThread worker;
  worker.state_ = std::make_unique<State>(State{std::move(*thread)});
  return worker;
}

// Moving empties the source's state_, so destroying the source joins nothing and the new object
// alone waits for the thread.
WorkerThread::WorkerThread(WorkerThread&& other) noexcept : state_(std::move(other.state_)) {}

// Destruction blocks until the body has returned.
WorkerThread::~WorkerThread() { join(); }

void WorkerThread::join() {
  if (state_) state_->thread.join();
}

}  // namespace desk
