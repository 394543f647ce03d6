#pragma once

#include <functional>
#include <memory>
#include <string>

// A world's one thread for writing files, so that no frame waits for the disk. Jobs run in the order of
// posting and have no current world: they take what they need with them. The thread starts with the first
// job.
class BackgroundWriter {
public:
    // Called on the main thread with the text of the exception that ended a job.
    using OnFailure = std::function<void(const std::string& error)>;
    // Called on the main thread after a job that has run to its end.
    using OnSuccess = std::function<void()>;

    static BackgroundWriter& Get();

    BackgroundWriter();
    // Finishes the jobs that are left.
    ~BackgroundWriter();

    // A failure is logged, with or without `onFailure`.
    void Post(std::function<void()> job, OnFailure onFailure = {}, OnSuccess onSuccess = {});
    // Returns when every job posted so far has ended.
    void Drain();

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};
