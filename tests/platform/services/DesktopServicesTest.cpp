#include "platform/services/DesktopServices.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "data/AppConfig.h"
#include "data/AppState.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DiskFiles.h"
#include "framework/native/NativeInterface.h"
#include "framework/notifications/BRLNManager.h"
#include "platform/services/AnalyticsFile.h"
#include "platform/system/Folders.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A local port that takes connections and never answers.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0);
        getsockname(listener, generic, &size);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SilentServer() { close(listener); }

    std::string url;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

RemoteFetcher::Result Fetch(const std::string& url, CurlFetcher::Options options = {}) {
    std::promise<RemoteFetcher::Result> answer;
    CurlFetcher fetcher(options);
    fetcher.Fetch(url, [&](RemoteFetcher::Result result) { answer.set_value(std::move(result)); });
    return answer.get_future().get();
}

TEST(CurlFetcherThreads, FetchesWithinItsLimitsAndSaysWhyNot) {
    const std::string path = Folders::Assets() + "/config.json";
    EXPECT_EQ(Fetch("file://" + path).body, DiskFiles().Read(path));
    EXPECT_THAT(Fetch("file://" + path, {.maxBytes = 10}).error, HasSubstr("larger than 10 bytes"));
    EXPECT_THAT(Fetch("file://" + path + ".absent").error, HasSubstr("read"));
    EXPECT_THAT(Fetch("ftp://127.0.0.1/").error, HasSubstr("Unsupported protocol"));
    const SilentServer server;
    EXPECT_THAT(Fetch(server.url, {.maxTime = std::chrono::milliseconds(50)}).error, HasSubstr("Timeout"));
}

TEST(CurlFetcherThreads, GivesUpSilentlyWhenDestroyed) {
    const SilentServer server;
    CurlFetcher fetcher({.maxTime = std::chrono::hours(1)});
    fetcher.Fetch(server.url, [](const RemoteFetcher::Result&) { ADD_FAILURE(); });
}

TEST(DesktopServices, AFreshInstallUsesTheSaveFilesAndTheShippedSettingsAreReadable) {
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
    for (int i = 0; i < 30; ++i) file.BeginTimedEvent("Use", {{"Count", std::to_string(i)}});
    BackgroundWriter::Get().Drain();
    for (const char* path : {"/data/log.csv", "/data/log.csv.old"}) {
        EXPECT_LE(world.files->Size(path).value(), kLimit);
        EXPECT_THAT(world.files->Read(path).value(), StartsWith("datetime,"));
    }
    EXPECT_THAT(world.files->Read("/data/log.csv").value(), EndsWith("\"\"29\"\"}\",,,,,,,\n"));
}

}  // namespace
