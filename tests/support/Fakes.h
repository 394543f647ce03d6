#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Graphics.h"

// The outside world as a test wants it: fixed, and keeping a record of what it was asked.

// Has a square picture the size of a bubble for every name but the `missing` ones, and a font whose every
// character is half as wide as it is high.
class FakeGraphics : public Graphics {
public:
    const Sprite* FindSprite(std::string_view name) override;
    TextureRegion White() override { return {}; }
    FontMetrics Metrics() override { return {.capHeight = 0.7f, .lineHeight = 1.2f}; }
    float Advance(char32_t, char32_t) override { return 0.5f; }
    Glyph FindGlyph(char32_t character, int fontPixels, int outlinePixels) override;

    std::set<std::string, std::less<>> missing;
    std::map<std::string, Sprite, std::less<>> sprites;
};

// A voice plays until it is stopped.
class FakeAudio : public Audio {
public:
    struct Playing {
        std::string clip;
        float volume;
        bool loop;
        bool stopped = false;
    };

    bool Load(std::string_view clip) override { return !missing.contains(clip); }
    Voice Play(std::string_view clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override { played.at(voice - 1).volume = volume; }
    void Stop(Voice voice) override { played.at(voice - 1).stopped = true; }
    bool IsPlaying(Voice voice) override { return !played.at(voice - 1).stopped; }

    std::set<std::string, std::less<>> missing;
    std::vector<Playing> played;
};

class FakeDevice : public Device {
public:
    DateTime Now() override { return now; }
    std::int64_t UnixTime() override { return now.seconds; }
    std::string Country() override { return country; }
    Reachability GetReachability() override { return reachability; }
    void OpenLink(const std::string& address) override { links.push_back(address); }

    // A Monday.
    DateTime now = DateTime::Of(Date::Of(2026, 3, 2), 10);
    std::string country = "US";
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<std::string> links;
};

class RecordingLog : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
    // The lines of that level since the last call.
    std::vector<std::string> Take(LogLevel level);

private:
    std::mutex mutex;
    std::map<LogLevel, std::vector<std::string>> lines;
};
