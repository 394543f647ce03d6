/*
 * Plays one install from a single seed. Run alternates bursts of random play with upsets such as a
 * restart, a jump of the calendar or a new screen size, and looks for faults after each round. All
 * choices come from one generator, so the order of the draws is part of what a seed means. Each
 * start of the game, the first included, is followed by AfterStart.
 */
#include "tools/trials/Soak.h"

#include <nlohmann/json.hpp>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "engine/draw/DrawList.h"
#include "engine/services/Files.h"
#include "framework/native/NativeInterface.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Player.h"
#include "tools/trials/Checks.h"
#include "tools/trials/Navigator.h"
#include "tools/trials/ShortLevels.h"

namespace {

using Ending = ScriptedAds::Ending;

// Just before whatever the game unlocks or asks, and both ends of the catalogue. 0 is a fresh install.
constexpr int kMilestones[] = {0,  0,  0,   0,   4,   9,   18,   19,   19,  38,
                               39, 99, 100, 101, 119, 259, 1985, 1999, 2000};
constexpr int kLevelCount = 2000;
constexpr int kPurses[] = {0, 99, 199, 300, 5000, 50000};
// An entry that is listed twice has two chances of being picked.
constexpr Ending kEndings[] = {Ending::Complete, Ending::Complete, Ending::Skip, Ending::Fail, Ending::None};
constexpr const char* kCountries[] = {"US", "US", "DE", "KR"};
constexpr Screen kScreens[] = {
    {},
    {.size = {360, 640}},
    {.size = {1080, 2400}, .dpi = 420, .topInset = 110, .bottomInset = 60},
    {.size = {1536, 2048}, .dpi = 264},
    {.size = {540, 1200}},
};
// Most are a minute short of a new day, week, month or year.
constexpr const char* kStarts[] = {"2026-03-02T10:00", "2026-03-03T23:59", "2026-03-08T23:59",
                                   "2026-12-31T23:59", "2028-02-28T23:59"};
// The negative ones turn the calendar back.
constexpr int kJumpHours[] = {1, 13, 24, 24, 24, 48, 7 * 24, 40 * 24, 365 * 24, -1, -24, -8 * 24, -365 * 24};
constexpr int kLongestBurst = 1200;

}  // namespace

// The driver is the last member, so the generator, the server folder and the counters exist before
// DrawOptions and the frame hook use them. Moving its declaration up would break that.
Soak::Soak(std::uint64_t seed) : random(seed), driver(DrawOptions(seed)) {
    AfterStart();
}

DriverOptions Soak::DrawOptions(std::uint64_t seed) {
    // Braced initializers are evaluated from left to right, which keeps the draws in a fixed
    // order. A draw added or moved here changes all that follow for the same seed.
    DriverOptions options{.host = {.seed = seed,
                                   .now = *DateTime::ParseIso(random.Pick(kStarts)),
                                   .country = random.Pick(kCountries),
                                   .screen = random.Pick(kScreens),
                                   .lowestLogged = LogLevel::Error},
                          .remoteUrl = "file://" + server.Path() + "/values.json",
                          .ads = random.Pick(kEndings),
                          .hasHouseAds = random.Chance(0.35f)};
    // Three times in ten this is any level, and otherwise a milestone. With 0 no head start is
    // set, and the purse is not drawn.
    const int cleared = random.Chance(0.3f) ? random.Range(1, kLevelCount) : random.Pick(kMilestones);
    if (cleared > 0) options.headStart = {cleared, random.Pick(kPurses)};
    // Frames also pass while the Navigator or the Player is at work. The flag keeps those out of
    // the count and the census.
    options.afterFrame = [this] {
        if (!isMonkeyPlaying) return;
        ++monkeyFrames;
        census.Look();
        Checks::RequireNoDebts();
    };
    return options;
}

void Soak::AfterStart() {
    // A restart loads the levels anew, so the short ones have to be put in again each time.
    if (hasShortLevels) UseShortLevels();
    if (random.Chance(0.3f)) PublishRemoteValues();
    if (random.Chance(0.5f))
        for (const char* booster : ItemId::kBoosters)
            InventoryData::Gain(booster, random.Range(0, 30), "Soak");
}

// For the next start to find.
void Soak::PublishRemoteValues() {
    using nlohmann::json;
    const std::string device = Brindle::NativeInterface::AdvertiserIdentifier();
    // Up to four levels beyond the player's own, but never past the last: from 1999, a draw of 4
    // still gives 2000.
    const int ahead = std::min(AppState::GetLastOpenedLevel().levelNumber + random.Range(0, 4), kLevelCount);
    const json item{{"name", random.Pick(ItemId::kBoosters)}, {"amount", 3}};
    const json values{
        {"version", random.Chance(0.5f) ? "9.0.0" : "1.0.0"},
        {"restore", json::array({{{"adid", device}, {"lastLevel", ahead}, {"coin", 50}}})},
        {"gift", json::array({{{"adid", device},
                               {"giftNumber", std::to_string(random.Next())},
                               {"dueDate", "20991231"},
                               {"items", json::array({item})}}})},
    };
    World::GetFiles().Replace(server.Path() + "/values.json", values.dump());
}

void Soak::Run(long frames) {
    // Each upset has its own chance, so a round may bring several of them, in this order, or none.
    constexpr std::pair<void (Soak::*)(), float> kUpsets[] = {
        {&Soak::PlayWell, 0.35f},  {&Soak::Escape, 0.15f},       {&Soak::Restart, 0.06f},
        {&Soak::PutAway, 0.1f},    {&Soak::MoveCalendar, 0.15f}, {&Soak::Resize, 0.03f},
        {&Soak::ChangeAds, 0.05f},
    };
    // Looked at only between bursts, so a run can exceed its frames by almost a whole burst.
    while (monkeyFrames < frames) {
        PlayMonkey();
        for (const auto& [upset, chance] : kUpsets)
            if (random.Chance(chance)) (this->*upset)();
        Checks::RequireNoFaults(driver);
    }
    // Whatever state the last round left must still have a way to the map and into a level, and
    // must survive one more start.
    Escape();
    Restart();
    Checks::RequireNoFaults(driver);
}

void Soak::PlayMonkey() {
    isMonkeyPlaying = true;
    Monkey(driver).Play(random.Range(1, kLongestBurst));
    isMonkeyPlaying = false;
    // Draws the world once per burst, so that the drawing code meets the states the monkey has
    // reached. The picture itself is dropped.
    DrawList picture;
    driver.GetWorld().Draw(picture);
}

// The monkey alone would never see the far end of a real level.
void Soak::PlayWell() {
    // Short levels are always played to the end, and real ones one time in five.
    if (Navigator::CanShoot() && (hasShortLevels || random.Chance(0.2f))) Player(driver).Autoplay();
}

// Now and then the monkey gets the map back, where most of the dialogs are.
void Soak::Escape() {
    Navigator navigator(driver);
    navigator.GoToMap();
    navigator.StartLevel();
    PlayWell();
    // Otherwise the monkey goes on from wherever the level has led.
    if (random.Chance(0.4f)) navigator.GoToMap();
    // Reached only when both ways were found, since the navigator throws on a dead end.
    ++escapes;
}

void Soak::Restart() {
    driver.Restart();
    AfterStart();
}

void Soak::PutAway() {
    driver.GetWorld().SetPaused(true);
    // Half the time the calendar moves while the app is away, so that it comes back to another
    // day.
    if (random.Chance(0.5f)) MoveCalendar();
    driver.GetWorld().SetPaused(false);
}

void Soak::MoveCalendar() {
    driver.Host().GetDevice().start.seconds += random.Pick(kJumpHours) * DateTime::kHour;
}

// A window keeps its shape as it is resized.
void Soak::Resize() {
    // The window changes its size, and what a notch takes from it changes in step.
    Screen screen = World::GetScreen();
    // A screen taller than the default is halved and any other doubled, so repeated resizing
    // swings around the default and does not grow or shrink without end.
    const float factor = screen.size.y > Screen().size.y ? 0.5f : 2.0f;
    screen.size *= factor;
    screen.topInset *= factor;
    screen.bottomInset *= factor;
    driver.GetWorld().SetScreen(screen);
}

void Soak::ChangeAds() {
    if (!driver.HasScriptedAds()) return;
    // Drawn separately, so the two kinds of ad can end differently.
    driver.Ads().mediatedEnding = random.Pick(kEndings);
    driver.Ads().videoEnding = random.Pick(kEndings);
}
