// A line of the input is "KEY=text". Every text goes to every reader, and into the game under its key.

#include <map>
#include <sstream>

#include "data/player/UserData.h"
#include "engine/storage/Preferences.h"
#include "progression/missions/DailyQuestPopupType.h"
#include "progression/modes/TimeAttackRules.h"
#include "progression/modes/TreasureHuntRules.h"
#include "progression/quests/DailyQuestRules.h"
#include "progression/quests/WeeklyQuestRules.h"
#include "progression/stored/StoredDates.h"
#include "tests/fuzz/FuzzedGame.h"
#include "tests/fuzz/Targets.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Under these keys a text goes into the player's record as well as into the preferences.
constexpr std::pair<std::string_view, std::string UserDataRoot::*> kUserTexts[] = {
    {"weekly", &UserDataRoot::weeklyQuestInfo},
    {"attack", &UserDataRoot::timeAttackReward},
    {"hunt", &UserDataRoot::treasureHuntReward},
};

// Of two lines with the same key the later wins. "a=1" gives a the text 1, while a line without
// '=' runs on into the next: "x", then "y=2", makes one key of "x", the line break and "y". A last
// "k=" with nothing after it, not even a line break, is dropped.
Texts Split(std::string_view input) {
    Texts texts;
    std::istringstream lines{std::string(input)};
    for (std::string key, text; std::getline(lines, key, '=') && std::getline(lines, text);)
        texts[key] = text;
    return texts;
}

// The two date readers are called for the reading alone, and their results do not count.
bool IsAccepted(std::string_view text) {
    Date::Parse(text);
    StoredDates::ParseOld(text, true);
    return DailyQuestRules::Parse(text) || WeeklyQuestRules::Parse(text) ||
           TimeAttackRules::Parse(text, FuzzedGame::kLevelCount) ||
           TreasureHuntRules::Parse(text, FuzzedGame::kLevelCount);
}

void Play(const Texts& texts) {
    // The constructor has loaded the records but not started the game, so the texts below are in
    // place before Start uses them.
    FuzzedGame game;
    for (const auto& [key, text] : texts) {
        Preferences::SetString(key, text);
        for (const auto& [name, field] : kUserTexts)
            if (key == name) UserData::Set(field, text);
    }
    game.Start();
    game.Visit("DailyBonusPopup", "OnClickClaim");
    game.Visit("DailyQuestPopup", "OnClickGet", DAILYQUESTPOPUP_TYPE::DAILIES);
    game.Visit("DailyQuestPopup", "OnClickGet", DAILYQUESTPOPUP_TYPE::WEEKLIES);
    game.GoTo("TreasureHuntLevelPage");
    game.GoTo("TimeAttackPage");
    game.PressAll("OnClickStart");
}

}  // namespace

void Fuzz::StoredTexts(std::string_view input) {
    const Texts texts = Split(input);
    int accepted = 0;
    // Counts instead of stopping at the first success, so that later texts are read too.
    for (const auto& [key, text] : texts) accepted += IsAccepted(text);
    if (accepted > 0 && IsPlayed(input)) Play(texts);
}
