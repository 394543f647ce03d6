#pragma once

#include <string>
#include <vector>

#include "data/levels/LevelData.h"
#include "engine/services/AnalyticsSink.h"
#include "tests/support/TestWorld.h"

// A test world with a small catalogue, in which the data's share of start-up can be run. The packages are
// "p0", "p1" and so on; every level is one red bubble.
class PlayerWorld : public TestWorld {
public:
    static constexpr const char* kLegacyVersion = "1.4.8";
    static constexpr const char* kFileVersion = "1.4.9";

    explicit PlayerWorld(int packageCount = 2, WorldSetup setup = {});

    // `version` is the app's, and so the install's if this is its first run.
    void StartUp(const std::string& version = kFileVersion);
    // Quits and starts up again on the same files.
    void Relaunch(const std::string& version = kFileVersion);

    static LevelData PlainLevel(int moveCount = BoardCondition::kDefaultMoveCount);
    void WriteLevels(const std::string& fileName, std::vector<LevelData> levels);

    // The analytics events of that name since the last call, each as "key=value," pairs without the device
    // id.
    std::vector<std::string> TakeEvents(const std::string& name);

private:
    struct Recorder;

    std::shared_ptr<Recorder> recorder;
};

// The bytes of a file below tests/data/samples.
std::string SampleFile(const std::string& name);
