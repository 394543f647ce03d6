/*
 * Checks what the desktop build provides to the game: settings, locale, reminders and an analytics
 * log in the format of a raw export. Log rows pass from an event through the background writer to
 * a file, so the tests drain the writer before they read. The files live in the test world, which
 * lets the tests plant damaged content and make writes fail.
 */
#include "platform/services/DesktopServices.h"

#include <gmock/gmock.h>

#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/analytics/RawExport.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DiskFiles.h"
#include "framework/native/NativeInterface.h"
#include "framework/notifications/BRLNManager.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/system/Folders.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

TEST(DesktopServices, AFreshInstallUsesTheSaveFilesAndTheShippedSettingsAreReadable) {
    // The memory files are layered over the real disk and the asset folder is the real one, so the
    // settings read below are the shipped ones.
    TestWorld world({.files = std::make_shared<MemoryFiles>(std::make_shared<DiskFiles>()),
                     .assetFolder = Folders::Assets()});
    ProvideDesktopServices(*world);
    AppState::ReadInstallVersion();
    EXPECT_TRUE(AppState::UsesSaveFiles());
    EXPECT_EQ(Brindle::NativeInterface::GetCurrentLocaleID(), "US");
    EXPECT_THAT(AppConfig::Get().analyticsKey, testing::MatchesRegex("[A-Z0-9]{20}"));

    int reminders = 0;
    Brindle::BRLNManager::OnRegister().Add([&](auto...) { ++reminders; });
    Brindle::BRLNManager::Register();
    EXPECT_GT(reminders, 0);
}

TEST(AnalyticsFileThreads, WritesRowsOfTheRawExportWithAwkwardCharactersEscaped) {
    TestWorld world;
    ProvideDesktopServices(*world);
    // The second value gathers the characters that could break a row or its JSON: a comma, a
    // quote, a bracket, a bar and a line break.
    AppState::Get().flurryHelper.LogEvent("Level", {{"Star", "3"}, {"E", "a,\"(|\n"}});
    BackgroundWriter::Get().Drain();
    const std::string text = world.files->Read("/data/flurrylog.csv").value();
    EXPECT_THAT(text, StartsWith("datetime,appVersion,"));
    EXPECT_EQ(
        text.substr(text.find('\n') + 1),
        R"(1772445600000,2.0.0,,,,Desktop,,US,Level,0,"{""Star"":""3"",""E"":""a,\u0022\u0028\u007c\u000a""}",,,,,,,)"
        "\n");
}

TEST(AnalyticsFileThreads, AFullFileMakesWayForANewOne) {
    constexpr std::size_t kLimit = 500;
    TestWorld world;
    AnalyticsFile file("/data/log.csv", kLimit);
    // Thirty rows of some sixty bytes pass the limit of 500 several times, so the old file is
    // itself replaced along the way.
    for (int i = 0; i < 30; ++i) file.BeginTimedEvent("Use", {{"Count", std::to_string(i)}});
    BackgroundWriter::Get().Drain();
    for (const char* path : {"/data/log.csv", "/data/log.csv.old"}) {
        EXPECT_LE(world.files->Size(path).value(), kLimit);
        EXPECT_THAT(world.files->Read(path).value(), StartsWith("datetime,"));
    }
    // The latest row belongs in the current file, not in the one set aside.
    EXPECT_THAT(world.files->Read("/data/log.csv").value(), EndsWith("\"\"29\"\"}\",,,,,,,\n"));
}

TEST(AnalyticsFileThreads, ARowCutShortIsDroppedBeforeTheNextOne) {
    TestWorld world;
    ProvideDesktopServices(*world);
    const std::string header = fmt::format("{}\n", kRawExportHeader);
    const std::string row = R"(1772445600000,2.0.0,,,,Desktop,,US,Use,0,"{""Count"":""1""}",,,,,,,)"
                            "\n";
    const struct {
        // What the file holds at first, and what it must hold after one more event. A row without
        // its last seven characters has lost its line end and is removed with a warning. Of a
        // header cut to twelve characters nothing is kept, and the file starts afresh.
        std::string before, after;
        std::size_t warnings;
    } cases[] = {
        {header + row, header + row + row, 0},
        {header + row + row.substr(0, row.size() - 7), header + row + row, 1},
        {header.substr(0, 12), header + row, 1},
    };
    for (const auto& [before, after, warnings] : cases) {
        world.files->Replace("/data/log.csv", before);
        AnalyticsFile file("/data/log.csv");
        file.BeginTimedEvent("Use", {{"Count", "1"}});
        BackgroundWriter::Get().Drain();
        EXPECT_EQ(world.files->Read("/data/log.csv"), after);
        EXPECT_EQ(world.log->Take(LogLevel::Warning).size(), warnings) << before;
    }

    // A write that fails in play may leave part of its row behind.
    world.files->Replace("/data/log.csv", header);
    AnalyticsFile file("/data/log.csv");
    file.BeginTimedEvent("Use", {{"Count", "1"}});
    BackgroundWriter::Get().Drain();
    world.files->SetFailWrites(true);
    file.BeginTimedEvent("Use", {{"Count", "1"}});
    // Drained while writes still fail; otherwise the row might be written after they work again.
    BackgroundWriter::Get().Drain();
    world.files->SetFailWrites(false);
    // Plants by hand the nine characters that a partial write would leave, "177244560". The next
    // event has to remove them first.
    world.files->Append("/data/log.csv", row.substr(0, 9));
    file.BeginTimedEvent("Use", {{"Count", "1"}});
    BackgroundWriter::Get().Drain();
    // The first and the third event remain; the second was lost with its failed write.
    EXPECT_EQ(world.files->Read("/data/log.csv"), header + row + row);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left")));
}

}  // namespace
