/*
 * Runs posted jobs one by one on a worker thread that the first Post starts. Post, Drain and the
 * worker share one mutex, one condition variable and the queue. How a job ended goes back to the
 * main thread through its dispatch queue.
 */
#include "engine/storage/BackgroundWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/World.h"
#include "engine/core/DispatchQueue.h"
#include "engine/core/Log.h"

struct BackgroundWriter::Worker {
    struct Job {
        std::function<void()> run;
        OnFailure onFailure;
        OnSuccess onSuccess;
    };

    ~Worker() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Leaves only on an empty queue, even when stopping, so the jobs left over still run
            // while the destructor waits in join.
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            // Unlocked while the job runs, so that Post need not wait for the disk. The emptied
            // entry stays in front, which keeps Drain waiting.
            lock.unlock();
            Run(std::move(job));
            lock.lock();
            jobs.pop_front();
            changed.notify_all();
        }
    }

    void Run(Job job) const {
        try {
            job.run();
            if (job.onSuccess) mainThread->Post(std::move(job.onSuccess));
        } catch (const std::exception& exception) {
            const std::string error = exception.what();
            if (log)
                log->Write(LogLevel::Error, error);
            else
                Log::Write(LogLevel::Error, error);
            if (job.onFailure) mainThread->Post([call = std::move(job.onFailure), error] { call(error); });
        }
    }

    // Fetched by the thread that makes the worker, as jobs run without a current world to ask.
    const std::shared_ptr<LogSink> log = World::Current().Setup().log;
    const std::shared_ptr<DispatchQueue> mainThread = DispatchQueue::Main();
    std::mutex mutex;
    std::condition_variable changed;
    // A job keeps its place at the front until it has ended.
    std::deque<Job> jobs;
    bool stopping = false;
    // Declared last: members are built in order, and Work uses the others at once.
    std::thread thread{[this] { Work(); }};
};

BackgroundWriter& BackgroundWriter::Get() {
    return World::Local<BackgroundWriter>();
}

BackgroundWriter::BackgroundWriter() = default;
BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Post(std::function<void()> job, OnFailure onFailure, OnSuccess onSuccess) {
    if (!worker) worker = std::make_unique<Worker>();
    const std::lock_guard lock(worker->mutex);
    worker->jobs.push_back({std::move(job), std::move(onFailure), std::move(onSuccess)});
    worker->changed.notify_all();
}

void BackgroundWriter::Drain() {
    if (!worker) return;
    std::unique_lock lock(worker->mutex);
    // The callbacks of ended jobs may still be waiting in the main thread's queue.
    worker->changed.wait(lock, [this] { return worker->jobs.empty(); });
}
