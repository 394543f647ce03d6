/*
 * Builds the small catalogue as JSON in the world's files, then runs the data's start-up against
 * it. One recorder serves both as the analytics sink and as the device, so it supplies the version
 * that start-up reads and keeps the events that tests later take. Relaunching restarts the world
 * and runs the same start-up over the files that are left.
 */
#include "tests/data/support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/AppState.h"
#include "data/levels/PackageData.h"
#include "engine/services/NativeBackend.h"
#include "engine/storage/DiskFiles.h"
#include "framework/json/JsonHelper.h"

using Brindle::JsonHelper;

struct PlayerWorld::Recorder : AnalyticsSink, NativeBackend {
    void BeginTimedEvent(std::string_view name, const EventParameters& parameters) override {
        // The device id must come first in each event; it is checked here and dropped, so that
        // tests compare the remaining pairs only.
        EXPECT_EQ(parameters.at(0), EventParameters::value_type("ADID", "device"));
        const EventParameters rest(parameters.begin() + 1, parameters.end());
        events[std::string(name)].push_back(FlurryHelper::ConvertDictionaryToString(rest));
    }
    std::string AdvertiserIdentifier() override { return "device"; }
    std::string GetCurrentLocaleID() override { return "US"; }
    std::string GetBundleVersion() override { return version; }

    std::string version;
    std::map<std::string, std::vector<std::string>> events;
};

PlayerWorld::PlayerWorld(int packageCount, WorldSetup setup)
    : TestWorld(std::move(setup)), recorder(std::make_shared<Recorder>()) {
    const std::vector<LevelData> levels(PackageData::kLevelCount, PlainLevel());
    std::vector<PackageData> packages;
    for (int i = 0; i < packageCount; ++i) packages.push_back({.levels = "p" + std::to_string(i)});
    // Starts at 1 because the first package is stored in two variants, "Ap0" and "Bp0", and not
    // under its listed name.
    for (int i = 1; i < packageCount; ++i) WriteLevels(packages[i].levels, levels);
    WriteLevels("Ap0", levels);
    WriteLevels("Bp0", levels);
    WriteLevels("tutorial_package", {PlainLevel()});
    files->Replace("/assets/Data/Packages/packages.txt", JsonHelper::ToJson(packages, false));
    files->Replace("/assets/Data/difficulty.txt", R"({"array":[{"lv":1,"df":2}]})");
}

void PlayerWorld::StartUp(const std::string& version) {
    // The version and both services must be in place before the install version is read, and that
    // comes before the data is loaded.
    recorder->version = version;
    (*this)->Provide<AnalyticsSink>(recorder);
    (*this)->Provide<NativeBackend>(recorder);
    AppState::ReadInstallVersion();
    AppState::LoadData();
    AppState::SetLevels();
}

void PlayerWorld::Relaunch(const std::string& version) {
    Restart();
    StartUp(version);
}

LevelData PlayerWorld::PlainLevel(int moveCount) {
    return {.bubbles = {{}},
            .boardCondition = {.color = {0, 1}, .starScore = {10, 20, 30}, .moveCount = moveCount}};
}

void PlayerWorld::WriteLevels(const std::string& fileName, std::vector<LevelData> levels) {
    files->Replace("/assets/Data/Packages/" + fileName + ".txt",
                   JsonHelper::ToJson(std::move(levels), false));
}

std::vector<std::string> PlayerWorld::TakeEvents(const std::string& name) {
    // Taking empties the list, so a second call returns only newer events.
    return std::exchange(recorder->events[name], {});
}

std::string SampleFile(const std::string& name) {
    // Finds the samples from the running program's own path, whatever the working directory is.
    // This needs Linux's /proc.
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return DiskFiles().Read(beside / "testdata/samples" / name).value();
}
