// Worker threads: unnamed, 64 MiB of stack (reserved, not committed), detached unless joined.
#include <pthread.h>

#include "compute/compute.hpp"

namespace desk {

namespace {

void* run_body(void* arg) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
  (*body)();
  return nullptr;
}

bool create_thread(std::function<void()> body, bool detached, pthread_t& id) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = pthread_attr_setstacksize(&attr, kWorkerStackBytes) == 0 &&
            pthread_attr_setdetachstate(&attr, detached ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE) == 0;
  if (ok) {
    auto* owned = new std::function<void()>(std::move(body));
    ok = pthread_create(&id, &attr, &run_body, owned) == 0;
    if (!ok) delete owned;
  }
  pthread_attr_destroy(&attr);
  return ok;
}

}  // namespace

bool start_worker_thread(std::function<void()> body) {
  pthread_t id;
  return create_thread(std::move(body), true, id);
}

struct WorkerThread::State {
  pthread_t id{};
  bool joined = false;
};

std::optional<WorkerThread> WorkerThread::start(std::function<void()> body) {
  WorkerThread thread;
  thread.state_ = std::make_unique<State>();
  if (!create_thread(std::move(body), false, thread.state_->id)) return std::nullopt;
  return thread;
}

WorkerThread::WorkerThread(WorkerThread&& other) noexcept : state_(std::move(other.state_)) {}

WorkerThread::~WorkerThread() { join(); }

void WorkerThread::join() {
  if (state_ && !state_->joined) {
    pthread_join(state_->id, nullptr);
    state_->joined = true;
  }
}

}  // namespace desk
