#pragma once

#include <functional>
#include <string_view>

// Runs jobs 0 to `count` - 1 on all cores, with a progress bar on standard error unless `title` is empty.
// After a job has thrown no more are started, and the first exception is thrown again here.
void RunJobs(std::string_view title, int count, const std::function<void(int job)>& run);
