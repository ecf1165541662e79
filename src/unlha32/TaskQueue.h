// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Runs numbered tasks on worker threads, a bounded number at a time, and reports the
// failure of the lowest number, which is the one a single thread running the tasks in
// number order would have stopped at: the threads change the speed, never the result.
//
// With no workers every task runs at once on the caller's thread, in Submit.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace unlha {

class TaskQueue {
public:
    // `workers` threads (0: none); Submit waits while `capacity` tasks are queued or running.
    TaskQueue(int workers, std::size_t capacity);
    // Waits for the running tasks; queued ones are dropped.
    ~TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;

    // Queues `task` as number `order` (numbers rise from call to call). A task that
    // throws is recorded; tasks numbered after a recorded failure are dropped unstarted.
    void Submit(uint64_t order, std::function<void()> task);

    // Records the caller's own failure at `order` (the current exception when none given).
    void Fail(uint64_t order, std::exception_ptr error = std::current_exception());

    // Whether a failure was recorded: the caller stops submitting.
    bool Failed();

    // Waits until every task has run or was dropped, then rethrows the failure of the
    // lowest number, if any.
    void Finish();

    // Worker threads for the archiver: UNLHA32_THREADS when set to a number from 1 (then
    // everything runs on the calling thread) to 64, otherwise one per processor.
    static int WorkerThreads();

private:
    struct Task {
        uint64_t order;
        std::function<void()> run;
    };

    void Work();
    void Record(uint64_t order, std::exception_ptr error);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::size_t capacity_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    bool failed_ = false;
    uint64_t failedOrder_ = 0;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

} // namespace unlha
