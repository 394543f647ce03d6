/*
 * Checks that background jobs run in turn where no World exists, and that their failures come back
 * through the log and a later frame.
 */
#include "engine/storage/BackgroundWriter.h"

#include <gmock/gmock.h>

#include <numeric>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace {

TEST(BackgroundWriterThreads, JobsRunInOrderOffTheMainThreadAndAreFinishedWhenTheWorldEnds) {
    std::vector<int> posted(1000);
    std::iota(posted.begin(), posted.end(), 0);
    std::vector<int> done;
    {
        // The end of this scope ends the world, which must wait for all thousand jobs; only then
        // may done be read without a lock.
        const TestWorld world;
        for (const int job : posted)
            BackgroundWriter::Get().Post([&done, job] { done.push_back(World::Exists() ? -1 : job); });
    }
    EXPECT_EQ(done, posted);
}

TEST(BackgroundWriterThreads, AFailureIsLoggedAndReportedOnTheMainThreadAndStopsNoOtherJob) {
    TestWorld world;
    std::string reported;
    bool nextJobRan = false;
    BackgroundWriter::Get().Post([] { throw FileError("disk on fire"); },
                                 [&](const std::string& error) { reported = error; });
    BackgroundWriter::Get().Post([&] { nextJobRan = true; });
    BackgroundWriter::Get().Drain();
    EXPECT_TRUE(nextJobRan);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("disk on fire"));
    // Drain has finished both jobs, yet the callback waits for the next frame.
    EXPECT_EQ(reported, "");
    world.Frames();
    EXPECT_EQ(reported, "disk on fire");
}

}  // namespace
