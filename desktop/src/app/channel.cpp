// The reply channel between worker threads and the interface.
#include "app/app.hpp"

namespace desk {

// Senders and receiver share ownership of one mutex-guarded queue, which hands messages over in
// the order they were sent and outlives whichever side goes first.
struct ReplyChannel::Shared {
  std::mutex lock;
  std::deque<WorkerMessage> queue;
  bool receiver_gone = false;
};

bool ReplyChannel::Sender::send(WorkerMessage message) const {
  std::lock_guard guard(shared_->lock);
  if (shared_->receiver_gone) return false;
  shared_->queue.push_back(std::move(message));
  return true;
}

ReplyChannel::Receiver::~Receiver() {
  // A moved-from receiver holds no queue, so only the final owner closes the channel.
  if (!shared_) return;
  // Declared before the guard, so undelivered messages are destroyed after the lock is released.
  std::deque<WorkerMessage> dropped;
  std::lock_guard guard(shared_->lock);
  shared_->receiver_gone = true;
  dropped.swap(shared_->queue);
}

std::optional<WorkerMessage> ReplyChannel::Receiver::try_receive() {
  std::lock_guard guard(shared_->lock);
  // Never waits: an empty queue ends the caller's drain loop.
  if (shared_->queue.empty()) return std::nullopt;
  WorkerMessage message = std::move(shared_->queue.front());
  shared_->queue.pop_front();
  return message;
}

std::pair<ReplyChannel::Sender, ReplyChannel::Receiver> ReplyChannel::create() {
  auto shared = std::make_shared<Shared>();
  return {Sender(shared), Receiver(shared)};
}

}  // namespace desk
