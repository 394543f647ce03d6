/*
 * Reports failed writes to UnsavedFiles and checks that a listener is told just the system's
 * reason, without the "Cannot write" and the path before it.
 */
#include "engine/storage/UnsavedFiles.h"

#include <gmock/gmock.h>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;

namespace {

TEST(UnsavedFiles, TellsTheSystemsReasonWhicheverWriteOfAFileFailed) {
    const TestWorld world;
    std::vector<std::string> told;
    UnsavedFiles::OnFailing().Add([&](const std::string& reason) { told.push_back(reason); });
    for (const char* error : {"Cannot write /data/levelData.dat: File too large",
                              // The last good copy, which is written after the file itself.
                              "Cannot write /data/levelData.dat.bak: No space left on device",
                              "Cannot write /data/levelData.dat: an unreadable file is in the way"}) {
        // The name passed is the main file's even when the error names the .bak, so the part to
        // drop is not of one fixed length.
        UnsavedFiles::Failed("/data/levelData.dat", error);
        UnsavedFiles::Written("/data/levelData.dat");
    }
    EXPECT_THAT(told,
                ElementsAre("File too large", "No space left on device", "an unreadable file is in the way"));
}

}  // namespace
