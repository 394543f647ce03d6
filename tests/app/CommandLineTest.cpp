#include <gmock/gmock.h>

#include <csignal>

#include "app/CommandLine.h"
#include "engine/storage/DiskFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

namespace {

TEST(CommandLine, AWritePastTheLimitOnTheSizeOfFilesFailsWithoutEndingTheProgram) {
    const TemporaryFolder folder;
    const FileSizeLimit limit(8);
    // As the system starts a program; the limit puts back what it found.
    std::signal(SIGXFSZ, SIG_DFL);
    const int exitCode = CommandLine::Run("fizzwick", [&] {
        DiskFiles().Replace(folder.Path() + "/save", "more than there is room for");
        return 0;
    });
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
