/*
 * Makes sprites and glyphs up on request, and keeps the sounds played and lines logged for tests
 * to read.
 */
#include "tests/support/Fakes.h"

#include <utility>

#include "engine/draw/SpriteRenderer.h"

const Sprite* FakeGraphics::FindSprite(std::string_view name) {
    if (missing.contains(name)) return nullptr;
    auto found = sprites.find(name);
    if (found == sprites.end()) {
        // Map entries stay where they are as others are added, so the returned pointer stays good.
        found = sprites.emplace(name, Sprite{.size = Vec2(kCanvasUnitsPerWorldUnit)}).first;
        found->second.name = found->first;
        found->second.region.uv.max = Vec2(1);
    }
    return &found->second;
}

Glyph FakeGraphics::FindGlyph(char32_t character, int fontPixels, int outlinePixels) {
    if (character == ' ') return {};
    const Vec2 size = Vec2(Advance(character, 0), Metrics().capHeight) * static_cast<float>(fontPixels);
    const Vec2 outline(static_cast<float>(outlinePixels));
    // At 20 pixels with an outline of 2, the box runs from -2,-2 to 12,16.
    return {.box = {-outline, size + outline}};
}

Audio::Voice FakeAudio::Play(std::string_view clip, float volume, bool loop) {
    if (!Load(clip)) return kNoVoice;
    played.push_back({std::string(clip), volume, loop});
    // A voice is its place in `played` counted from 1, so entries must not be removed while voices
    // are in use.
    return static_cast<Voice>(played.size());
}

void RecordingLog::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex);
    lines[level].emplace_back(line);
}

std::vector<std::string> RecordingLog::Take(LogLevel level) {
    const std::lock_guard lock(mutex);
    return std::exchange(lines[level], {});
}
