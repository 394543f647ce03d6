#pragma once

#include <cstdint>

#include "tools/driver/Driver.h"
#include "tools/trials/Census.h"

// One install in the monkey's hands. The seed decides all: the player's progress and purse, the screen, the
// ads, the server, and when the app is put away, restarted or finds the calendar moved. Every so often a
// sensible player takes over and must get back to the map and into a level.
class Soak {
public:
    explicit Soak(std::uint64_t seed);

    // Throws at the first fault.
    void Run(long frames);

    long MonkeyFrames() const { return monkeyFrames; }
    int Escapes() const { return escapes; }
    // Only of the monkey's own frames.
    const Census& GetCensus() const { return census; }

private:
    DriverOptions DrawOptions(std::uint64_t seed);
    void AfterStart();
    void PublishRemoteValues();
    void PlayMonkey();

    void PlayWell();
    void Escape();
    void Restart();
    void PutAway();
    void MoveCalendar();
    void Resize();
    void ChangeAds();

    Random random;
    const bool hasShortLevels = random.Chance(0.6f);
    const DataFolder server{""};
    Census census;
    bool isMonkeyPlaying = false;
    long monkeyFrames = 0;
    int escapes = 0;
    Driver driver;
};
