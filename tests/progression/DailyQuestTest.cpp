/*
 * Checks how daily quests are drawn, stored, counted during a level and shown on the banner. A set
 * is stored as text, with the kind, colour, target and count of each quest at the front of its
 * fields. Bubbles collected in a level are held apart from that text until Save adds them, and a
 * finished quest then counts towards the weekly one. StartLevel sets up this state for the
 * counting tests, while the drawing tests call the rules directly with a seeded random source.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/DailyQuestRules.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "tests/progression/support/ProgressionWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using enum BubbleType;

namespace {

// The same number appears as the second field of the stored quests below.
constexpr int kYellow = 3;

// Level 21 begins with that set stored for today.
void StartLevel(std::string_view quests) {
    // Makes 21 the first level not yet cleared, as quests count on new levels only.
    ProgressionWorld::ClearLevels(1, 20);
    Preferences::SetString("DAILY_QUEST", quests);
    Preferences::SetString("DAILY_QUEST_DATE2", Date::Today().ToString());
    DailyQuestManager::SetDefaultQuestLevel();
    WeeklyQuestManager::Init();
    // Makes sure the stored set was taken as today's. A failure here leaves this helper but not
    // the test that called it.
    ASSERT_FALSE(DailyQuestManager::IsShowDailyQuestPopup());
    DailyQuestManager::SetQuestLevel(21);
    DailyQuestManager::Reset();
}

void Collect(int count, BubbleType type, int color = -1) {
    while (count-- > 0) DailyQuestManager::Collect(type, color);
}

std::vector<std::string> Texts(const Component& part) {
    std::vector<std::string> texts;
    for (const Label* label : part.Owner().GetAllBelow<Label>()) texts.push_back(label->Text());
    return texts;
}

TEST(DailyQuests, EachObstacleIsAskedForFromItsLevelOn) {
    const auto kindsAt = [](int clearLevelCount) {
        // A fixed seed gives the same draws in every run, and 200 of them leave room for the rarer
        // kinds to turn up.
        Random random(1);
        std::set<BubbleType> kinds;
        for (int i = 0; i < 200; ++i)
            kinds.insert(DailyQuestRules::GetQuests(clearLevelCount, random)[1].type);
        return kinds;
    };
    std::set<BubbleType> expected{Normal};
    for (const auto& [level, kind] :
         {std::pair{31, White}, {81, Ice}, {190, Cloud}, {211, Shining}, {441, Stone}, {521, Chain}}) {
        // One cleared level short of the limit the kind must be absent, and at the limit present:
        // with 30 cleared there are normal bubbles alone, with 31 white ones too. The expected set
        // grows, so earlier kinds have to stay in the draw.
        EXPECT_EQ(kindsAt(level - 1), expected) << level;
        expected.insert(kind);
        EXPECT_EQ(kindsAt(level), expected) << level;
    }
}

TEST(DailyQuests, ARerollAlwaysChangesTheQuestAndNoColourIsAskedTwice) {
    Random random(1);
    for (int i = 0; i < 3000; ++i) {
        DailyQuestSet quests = DailyQuestRules::GetQuests(i % 100, random);
        ASSERT_NE(quests[0].color, quests[1].color);
        // The slots go round in threes and the clear counts in hundreds, so every slot meets every
        // count, ten times over.
        const int slot = i % kDailyQuestCount;
        const std::string before = quests[slot].Title();
        // The whole set is passed along, as the new quest must differ from the old one and avoid
        // the other's colour.
        quests[slot] = DailyQuestRules::GetQuest(quests, slot, i % 100, random);
        ASSERT_NE(quests[slot].Title(), before);
        ASSERT_NE(quests[0].color, quests[1].color);
    }
}

TEST(DailyQuests, TitlesNameTheColourOrTheKind) {
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((DailyQuestData{Normal, 5, 120}.Title()), "Pop 120 SkyBlue bubbles.");
    // A colour of -1 stands for no colour, so the title names the kind.
    EXPECT_EQ((DailyQuestData{Ice, -1, 80}.Title()), "Pop 80 Ice bubbles.");
    EXPECT_EQ((DailyQuestData{LineBurster, -1, 1}.Title()), "Use 1 LineBurster item.");
    EXPECT_EQ((DailyQuestData{Rainbow, -1, 2}.Title()), "Use 2 Rainbow items.");
}

TEST(DailyQuests, OnlyALaterDayIsANewOneAndSoIsADamagedSet) {
    ProgressionWorld world;
    // Days passed, and whether that begins a new day. A clock set back a day or a week keeps the set of the
    // later day, and its own day comes again only after that one. Set back from years ahead, it keeps the set
    // as its own.
    const std::pair<int, bool> steps[] = {{0, true},   {1, true},  {-1, false},    {1, false}, {1, true},
                                          {-7, false}, {7, false}, {-1000, false}, {1, true}};
    // The steps add up: the days visited are 0, 1, 0, 1, 2, -5, 2, -998 and -997. Day 1 is new the
    // first time and not the second.
    for (const auto& [days, isNewDay] : steps) {
        world.PassDays(days);
        EXPECT_EQ(DailyQuestManager::IsShowDailyQuestPopup(), isNewDay) << days;
        if (isNewDay) DailyQuestManager::SetDailyQuest();
        EXPECT_FALSE(DailyQuestManager::IsShowDailyQuestPopup());
    }
    // Damage to either the set or its date is enough to ask for a new set.
    for (const char* key : {"DAILY_QUEST", "DAILY_QUEST_DATE2"}) {
        Preferences::SetString(key, "0,3/oops");
        world.Relaunch();
        EXPECT_TRUE(DailyQuestManager::IsShowDailyQuestPopup());
        EXPECT_FALSE(DailyQuestManager::IsRewardQuest());
        DailyQuestManager::SetDailyQuest();
        // Exactly one error, though the set was asked about several times. Taking it also empties
        // the log for the next key.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("0,3/oops")));
    }
}

TEST(DailyQuests, TheDateOfAnOlderInstallIsConvertedOnce) {
    ProgressionWorld world;
    for (const auto& [old, converted] :
         {std::pair{"3/2/2026 8:15:00 AM", "20260302"}, {"never", "00010101"}}) {
        Preferences::SetString("DAILY_QUEST_DATE", old);
        // Called for its side effect: asking is what converts the old date.
        DailyQuestManager::IsShowDailyQuestPopup();
        // The month comes first in the old form. Text that is no date becomes the first day of
        // year 1, which any real day is later than.
        EXPECT_EQ(Preferences::GetString("DAILY_QUEST_DATE2"), converted);
        EXPECT_FALSE(Preferences::HasKey("DAILY_QUEST_DATE"));
    }
}

TEST(DailyQuests, OnlyOpenQuestsCountAndOnlyOnANewLevel) {
    ProgressionWorld world;
    StartLevel("0,3,80,0,0/0,1,120,120,0/7,-1,1,0,0");
    // The answer is the slot of the quest that counted the bubble, or -1 for none. The quest for
    // colour 1 is already at 120 of 120, and the yellow quest does not take ice.
    EXPECT_EQ(DailyQuestManager::Collect(Normal, kYellow), 0);
    EXPECT_EQ(DailyQuestManager::Collect(Normal, 1), -1);
    EXPECT_EQ(DailyQuestManager::Collect(Ice, kYellow), -1);
    EXPECT_EQ(DailyQuestManager::Collect(Bomb, -1), 2);

    DailyQuestManager::SetDefaultQuestLevel();
    // Level 20 has been cleared before, so nothing collected on it counts.
    DailyQuestManager::SetQuestLevel(20);
    EXPECT_EQ(DailyQuestManager::Collect(Normal, kYellow), -1);
    EXPECT_FALSE(DailyQuestManager::IsCollectQuestBubbles());

    for (int slot = 0; slot < kDailyQuestCount; ++slot) DailyQuestManager::ClaimReward(slot);
    // The level is new again, but with all three rewards claimed no quest is left open.
    DailyQuestManager::SetQuestLevel(21);
    EXPECT_FALSE(DailyQuestManager::IsQuestLevel());
}

TEST(DailyQuests, AClearCommitsUpToTheTargetAndCountsFinishedQuestsForTheWeek) {
    ProgressionWorld world;
    StartLevel("0,3,80,70,0/13,-1,80,5,0/7,-1,1,1,0");
    Collect(50, Normal, kYellow);
    Collect(4, Ice);
    auto& banner = DailyQuestBanner::Create(Object::Create("dialog"), DailyQuestBanner::Place::ClearPopup);
    // Must come before Save: the banner starts from the counts before this level, 70 and 5, and
    // Save replaces them.
    banner.SetClearPopup();
    DailyQuestManager::Save();
    // 70 and 50 make 120, which is cut to the target of 80; 5 and 4 make 9.
    EXPECT_EQ(Preferences::GetString("DAILY_QUEST"), "0,3,80,80,0/13,-1,80,9,0/7,-1,1,1,0");
    // One and not two: the bomb quest was already finished before this level.
    EXPECT_EQ(WeeklyQuestManager::GetWeeklyQuestData()[0].collect, 1);

    // The additions show everything collected, so "+50" stands although 10 were enough.
    EXPECT_THAT(Texts(banner), ElementsAre("70/80", "+50", "5/80", "+4", "1/1", "+0"));
    world.Wait(1.1f);
    // After about a second the counts have run up to the saved values.
    EXPECT_THAT(Texts(banner), ElementsAre("80/80", "+50", "9/80", "+4", "1/1", "+0"));
}

TEST(DailyQuests, AQuestDrawnDuringALevelIsNotCreditedWithWhatTheOldOneCounted) {
    ProgressionWorld world;
    StartLevel("0,3,80,0,0/13,-1,80,0,0/7,-1,1,0,0");
    Collect(9, Normal, kYellow);
    Collect(4, Ice);
    DailyQuestManager::Refresh(0);
    // The redrawn quest starts from nothing, while the ice counted for its neighbour is kept.
    EXPECT_THAT(DailyQuestManager::CollectCountPerLevel(), ElementsAre(0, 4, 0));
    world.PassDays(1);
    DailyQuestManager::SetDailyQuest();
    // A whole new set drops the remaining counts too.
    EXPECT_FALSE(DailyQuestManager::IsCollectQuestBubbles());
}

TEST(DailyQuests, TheBannerStaysUntilTwoSecondsAfterTheLastBubble) {
    ProgressionWorld world;
    StartLevel("0,3,80,0,0/13,-1,80,0,0/7,-1,1,0,0");
    const DailyQuestBanner& banner = *DailyQuestManager::Instance()->banner;
    Collect(3, Normal, kYellow);
    world.Wait(1);
    Collect(1, Ice);
    world.Wait(1.9f);
    // 2.9 seconds after the first bubbles but 1.9 after the last: the later one has started the
    // time again.
    EXPECT_THAT(Texts(banner), ElementsAre("+3", "+1", "+0"));
    EXPECT_NEAR(banner.Owner().GetRect()->AnchoredPosition().y, -210, 0.01);
    // Now 2.4 seconds after the last bubble, which leaves the banner some time to go away.
    world.Wait(0.5f);
    EXPECT_THAT(Texts(banner), ElementsAre());
}

}  // namespace
