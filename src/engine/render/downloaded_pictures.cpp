/*
 * Decodes pictures on one worker thread: requests queue in `waiting_`, the worker decodes the
 * oldest with the lock released and parks it in `finished_`, and `BeginFrame` passes results to
 * their callbacks. `mutex_` guards both queues and `isDecoding_`; `changed_` signals new and
 * finished work alike.
 */
#include "engine/render/downloaded_pictures.h"

#include "engine/scene/world.h"

namespace gb {

DownloadedPictures& DownloadedPictures::Current() {
  return World::Current().Get<DownloadedPictures>();
}

DownloadedPictures::DownloadedPictures()
    : worker_([this](const std::stop_token& stop) { Work(stop); }) {}

DownloadedPictures::~DownloadedPictures() {
  worker_.request_stop();
  changed_.notify_all();
}

void DownloadedPictures::Decode(std::string path, Lifetime owner, Done done) {
  Enqueue({.path = std::move(path), .owner = std::move(owner), .done = std::move(done)});
}

void DownloadedPictures::DecodeBytes(std::string bytes, Lifetime owner, Done done) {
  Enqueue({.bytes = std::move(bytes), .owner = std::move(owner), .done = std::move(done)});
}

void DownloadedPictures::Enqueue(Job job) {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  // The worker and the idle waiters share `changed_`, so waking just one could pick a waiter and
  // leave the job lying.
  changed_.notify_all();
}

void DownloadedPictures::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !isDecoding_; });
}

bool DownloadedPictures::WaitUntilIdle(std::chrono::steady_clock::duration most) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, most, [this] { return waiting_.empty() && !isDecoding_; });
}

void DownloadedPictures::BeginFrame() {
  std::vector<Job> finished;
  {
    const std::scoped_lock lock(mutex_);
    // Taken out under the lock but handed over without it, so a `done` may ask for another decode
    // without deadlock.
    finished.swap(finished_);
  }
  for (Job& job : finished) {
    if (job.owner.IsAlive()) {
      job.done(*std::move(job.result));
    }
  }
}

void DownloadedPictures::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop this still returns true while jobs remain, so the queue drains, each job with a
  // budget already spent.
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // Set under the same lock as the pop, so `WaitUntilIdle` cannot see an empty queue while a job
    // is in hand.
    isDecoding_ = true;
    lock.unlock();

    // A decode for an owner that is gone is not worth finishing.
    const DecodeBudget budget = DecodeBudget::For(kBudget, stop, job.owner);
    job.result = job.bytes ? Image::DecodeDownloaded(*job.bytes, budget)
                           : Image::LoadDownloaded(job.path, budget);

    lock.lock();
    finished_.push_back(std::move(job));
    isDecoding_ = false;
    changed_.notify_all();
  }
}

}  // namespace gb
