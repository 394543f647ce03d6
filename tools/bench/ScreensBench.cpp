#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/levels/PackageData.h"
#include "engine/core/SceneLoader.h"
#include "engine/draw/DrawList.h"
#include "framework/pages/BRPageManager.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Folders.h"
#include "screens/Director.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ShippedLevels() {
    return Folders::Assets() + "/Data";
}

// The shipped levels cut down to their first packages: the same files, a shorter list.
class ShortCatalogue {
public:
    explicit ShortCatalogue(int levelCount) : folder("") {
        const fs::path shipped = ShippedLevels();
        const fs::path packages = fs::path(folder.Path()) / "Packages";
        fs::create_directories(packages);
        for (const auto& entry : fs::directory_iterator(shipped / "Packages"))
            if (entry.path().filename() != "packages.txt")
                fs::create_symlink(entry.path(), packages / entry.path().filename());
        fs::create_symlink(shipped / "difficulty.txt", fs::path(folder.Path()) / "difficulty.txt");

        nlohmann::json list = nlohmann::json::parse(std::ifstream(shipped / "Packages/packages.txt"));
        nlohmann::json& records = list["array"];
        const auto kept =
            std::min<std::ptrdiff_t>(levelCount / PackageData::kLevelCount, std::ssize(records));
        records.erase(records.begin() + kept, records.end());
        std::ofstream(packages / "packages.txt") << list.dump();
    }

    const std::string& Path() const { return folder.Path(); }

private:
    DataFolder folder;
};

// Without asking before the main scene is there, which would make a page manager of its own.
bool HasPage() {
    return !World::Current().Root().GetAllBelow<Director>().empty() && Brindle::BRPageManager::CurrentPage();
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the frame in which the loading bar is full to the frame in which the first page is shown. The bar
// stays at least 0.9 s, and the page should follow within 0.3 s of it, on the player's clock as on the
// wall's.
void FirstPage(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Clock::time_point> barFull;
        double barFullAt = 0;
        double shownAfter = 0;
        double gameSecondsAfter = 0;
        DriverOptions options;
        options.afterFrame = [&] {
            if (!barFull) {
                const Object* boot = World::Current().Root().Find("Loading");
                const SceneLoader* loader = boot ? boot->Get<SceneLoader>() : nullptr;
                if (loader &&
                    (World::Time() < SceneLoader::kBuilt || loader->Progress() < SceneLoader::kBuilt))
                    return;
                barFull = Clock::now();
                barFullAt = World::Time();
            } else if (shownAfter == 0 && HasPage()) {
                shownAfter = Since(*barFull);
                gameSecondsAfter = World::Time() - barFullAt;
            }
        };
        const Driver driver(options);
        state.SetIterationTime(shownAfter);
        state.counters["game_seconds"] = gameSecondsAfter;
        state.counters["bar_seconds"] = barFullAt;
    }
}

BENCHMARK(FirstPage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A step of a drag up and down the map, and a frame drawn. It should cost the same for every length of
// catalogue, in at most 25 draw calls.
void ScrollMap(benchmark::State& state) {
    const int levelCount = static_cast<int>(state.range());
    const ShortCatalogue catalogue(levelCount);
    DriverOptions options;
    options.host.levelFolder = catalogue.Path();
    options.headStart.cleared = levelCount / 2;
    Driver driver(options);
    Player(driver).CloseDialogs();
    if (GameState::PageName() != "LevelPage") throw DriverError("the game did not open on the map");

    constexpr float kX = 320;
    constexpr float kLow = 300;
    constexpr float kHigh = 900;
    constexpr float kStep = 40;
    float y = kLow;
    float direction = 1;
    std::size_t drawCalls = 0;
    driver.Press({kX, y});
    for (auto _ : state) {
        y += direction * kStep;
        if (y >= kHigh || y <= kLow) direction = -direction;
        driver.Move({kX, y});
        DrawList picture;
        driver.Host().Step(&picture);
        drawCalls = std::max(drawCalls, picture.batches.size());
    }
    driver.Release();
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

BENCHMARK(ScrollMap)->Arg(40)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
