// SPDX-License-Identifier: GPL-2.0-or-later
#include "unlha32/TaskQueue.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace unlha {

// A capacity of 0 is raised to 1, because Submit's wait could otherwise never end. Workers start
// at once and block in Work until tasks arrive.
TaskQueue::TaskQueue(int workers, std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1))
{
    for (int i = 0; i < workers; ++i)
        threads_.emplace_back([this] { Work(); });
}

TaskQueue::~TaskQueue()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Queued tasks are dropped under the lock. A worker in the middle of a task finishes it,
        // then sees stopping_ and returns, and join waits for that.
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void TaskQueue::Record(uint64_t order, std::exception_ptr error)
{
    // Keeps the lowest order. A failure at 7 followed by one at 3 leaves 3, and a later one at 9
    // is ignored. The caller holds mutex_ whenever workers exist.
    if (!failed_ || order < failedOrder_) {
        failed_ = true;
        failedOrder_ = order;
        failure_ = std::move(error);
    }
}

void TaskQueue::Submit(uint64_t order, std::function<void()> task)
{
    // With no workers the task runs right here, and its exception is recorded instead of thrown to
    // the caller.
    if (threads_.empty()) {
        try {
            task();
        } catch (...) {
            Record(order, std::current_exception());
        }
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    // Running tasks count too, so queued plus running never exceeds capacity_.
    changed_.wait(lock, [this] { return queue_.size() + running_ < capacity_; });
    queue_.push_back({order, std::move(task)});
    changed_.notify_all();
}

void TaskQueue::Fail(uint64_t order, std::exception_ptr error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Record(order, std::move(error));
}

bool TaskQueue::Failed()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

void TaskQueue::Finish()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
    if (failed_)
        std::rethrow_exception(failure_);
}

void TaskQueue::Work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Task task = std::move(queue_.front());
        queue_.pop_front();
        // A task after a failure could not change the result: a single thread would
        // never have started it.
        if (failed_ && task.order > failedOrder_) {
            // The notify is needed even for a dropped task, because Finish may be waiting for the
            // queue to empty.
            changed_.notify_all();
            continue;
        }
        ++running_;
        lock.unlock();
        std::exception_ptr error;
        try {
            task.run();
        } catch (...) {
            error = std::current_exception();
        }
        task.run = nullptr; // what it holds goes before the caller hears it is done
        lock.lock();
        // The failure is recorded before running_ drops, so a Finish woken by running_ reaching 0
        // already sees it.
        if (error)
            Record(task.order, error);
        --running_;
        changed_.notify_all();
    }
}

int TaskQueue::WorkerThreads()
{
    if (const char* text = std::getenv("UNLHA32_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        // Accepts only a whole decimal number from 1 to 64. "8x", an empty value or "0" fall back
        // to the processor count, and a reported count of 0 becomes 1.
        if (end != text && *end == '\0' && n >= 1 && n <= 64)
            return static_cast<int>(n);
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace unlha
