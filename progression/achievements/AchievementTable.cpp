/*
 * Holds the fixed list of achievements and the medal picture for each family. The manager makes
 * one Achievement from each row, and the progress code reads the same rows for their goals. Ids,
 * row order and goals are therefore relied on elsewhere, and a change here can affect saved
 * progress and broadcasts.
 */
#include "progression/achievements/AchievementTable.h"

namespace {

using enum AchievementFamily;

// An id is part of both the preference key and the request: Clear10 is saved as
// "ACHIEVEMENT_Clear10" and heard as "REQUEST_CLEAR10". Renaming it leaves the saved state behind,
// and two ids that differ only in case would share a request. A row's place within its family
// becomes its index and so its ListKey; add new rows at the family's end to keep the others'
// numbers. A family of more than 100 rows would run into the next one's keys. Titles and
// descriptions repeat the goal as plain text, so change them with it.
constexpr AchievementInfo kAchievements[] = {
    // id, family, goal, reward, title, description
    {"Clear1", Clear, 1, "Coin", 10, "Welcome to Fizzwick", "Clear 1 level."},
    {"Clear10", Clear, 10, "Coin", 10, "First Reward", "Clear 10 level."},
    {"Clear50", Clear, 50, "Bomb", 1, "Clear 50 level.", "Clear 50 level."},
    {"Clear100", Clear, 100, "Bomb", 1, "Clear 100 level.", "Clear 100 level."},
    {"Clear150", Clear, 150, "LineBurster", 1, "Clear 150 level.", "Clear 150 level."},
    {"Clear200", Clear, 200, "LineBurster", 1, "Clear 200 level.", "Clear 200 level."},
    {"Clear300", Clear, 300, "Rainbow", 1, "Clear 300 level.", "Clear 300 level."},
    {"Clear400", Clear, 400, "Rainbow", 1, "Clear 400 level.", "Clear 400 level."},
    {"Clear500", Clear, 500, "Firecracker", 1, "Clear 500 level.", "Clear 500 level."},
    {"Clear600", Clear, 600, "Firecracker", 1, "Clear 600 level.", "Clear 600 level."},
    {"PerfectClear50", PerfectClear, 50, "Rainbow", 1, "Perfect Clear 50 levels.",
     "Get 150 stars in 50 levels."},
    {"PerfectClear100", PerfectClear, 100, "LineBurster", 1, "Perfect Clear 100 levels.",
     "Get 300 stars in 100 levels."},
    {"PerfectClear150", PerfectClear, 150, "Bomb", 1, "Perfect Clear 150 levels.",
     "Get 450 stars in 150 levels."},
    {"PerfectClear200", PerfectClear, 200, "Firecracker", 1, "Perfect Clear 200 levels.",
     "Get 600 stars in 200 levels."},
    {"PerfectClear300", PerfectClear, 300, "Rainbow", 2, "Perfect Clear 300 levels.",
     "Get 900 stars in 300 levels."},
    {"PerfectClear400", PerfectClear, 400, "LineBurster", 2, "Perfect Clear 400 levels.",
     "Get 1200 stars in 400 levels."},
    {"PerfectClear500", PerfectClear, 500, "Bomb", 2, "Perfect Clear 500 levels.",
     "Get 1500 stars in 500 levels."},
    {"PerfectClear600", PerfectClear, 600, "Firecracker", 2, "Perfect Clear 600 levels.",
     "Get 1800 stars in 600 levels."},
    {"Shoot100", Shoot, 100, "Coin", 10, "Fizzwick beginner", "Shoot 100 counts."},
    {"Shoot1000", Shoot, 1000, "Coin", 20, "Fizzwick challenger", "Shoot 1000 counts."},
    {"Shoot5000", Shoot, 5000, "Coin", 100, "Pro Fizzwick", "Shoot 5000 counts."},
    {"Shoot10000", Shoot, 10000, "Coin", 200, "Fizzwick master", "Shoot 10000 counts."},
    {"Use2Bomb", Bomb, 2, "Bomb", 1, "I like Bomb item.", "Use 2 Bomb item."},
    {"Use5Bomb", Bomb, 5, "Bomb", 1, "I love Bomb item.", "Use 5 Bomb item."},
    {"Use10Bomb", Bomb, 10, "Bomb", 2, "Bomb item master.", "Use 10 Bomb item."},
    {"Use20Bomb", Bomb, 20, "Bomb", 2, "Bombholic", "Use 20 Bomb item."},
    {"Use2Lineburster", LineBurster, 2, "LineBurster", 1, "I like Lineburster item.",
     "Use 2 Lineburster item."},
    {"Use5Lineburster", LineBurster, 5, "LineBurster", 1, "I love Lineburster item.",
     "Use 5 Lineburster item."},
    {"Use10Lineburster", LineBurster, 10, "LineBurster", 2, "Lineburster item master.",
     "Use 10 Lineburster item."},
    {"Use20Lineburster", LineBurster, 20, "LineBurster", 2, "Linebursterholic", "Use 20 Lineburster item."},
    {"Use2Rainbow", Rainbow, 2, "Rainbow", 1, "I like Rainbow item.", "Use 2 Rainbow item."},
    {"Use5Rainbow", Rainbow, 5, "Rainbow", 1, "I love Rainbow item.", "Use 5 Rainbow item."},
    {"Use10Rainbow", Rainbow, 10, "Rainbow", 2, "Rainbow item master.", "Use 10 Rainbow item."},
    {"Use20Rainbow", Rainbow, 20, "Rainbow", 2, "Rainbowholic", "Use 20 Rainbow item."},
    {"Use10Firecracker", Firecracker, 10, "Firecracker", 1, "I like Firecracker item.",
     "Use 10 Firecracker item."},
    {"Use20Firecracker", Firecracker, 20, "Firecracker", 1, "I love Firecracker item.",
     "Use 20 Firecracker item."},
    {"Use40Firecracker", Firecracker, 40, "Firecracker", 2, "Firecracker item master.",
     "Use 40 Firecracker item."},
    {"Use60Firecracker", Firecracker, 60, "Firecracker", 2, "Firecrackerholic", "Use 60 Firecracker item."},
};

// In the order of AchievementFamily.
constexpr std::string_view kMedals[] = {
    "award_clear",       "award_perfect", "award_shoot",       "award_bomb",
    "award_lineburster", "award_rainbow", "award_firecracker",
};

}  // namespace

// The family's number is the position in kMedals. A new family needs its medal at the matching
// place, or the lookup picks a wrong one or reads past the end.
std::string_view AchievementInfo::Medal() const {
    return kMedals[static_cast<int>(family)];
}

// The span refers to the constant array itself, which lasts as long as the program. That is why an
// Achievement can keep a reference to its row instead of a copy.
std::span<const AchievementInfo> AllAchievements() {
    return kAchievements;
}
