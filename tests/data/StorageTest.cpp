/*
 * Takes the player's levels, items and user record through saving, quitting and starting again,
 * then compares what is in memory, in the preferences and on the world's disk. Saves run on a
 * shared background writer, so a check of a file first waits for that writer. A relaunch on the
 * same world shows which values were really stored. The last tests damage a file, as a whole or by
 * one bit, and expect either the values still held in its bytes or the copy kept beside it.
 */
#include <gmock/gmock.h>

#include <future>

#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "data/saves/SaveFile.h"
#include "data/saves/SaveFormat.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Preferences.h"
#include "tests/data/support/PlayerWorld.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kLevelFile = "/data/levelData.dat";
constexpr const char* kInventoryFile = "/data/inventoryData.dat";
constexpr const char* kUserFile = "/data/userData.dat";

class StorageThreads : public testing::Test {
protected:
    // Waits first, so that saves already posted count. A missing file throws at value(), and a
    // test that holds up the writer must free it before calling this.
    template <class Root>
    Root OnDisk(const char* path) {
        BackgroundWriter::Get().Drain();
        return DecodeSave<Root>(world.files->Read(path).value());
    }

    static int Coins() { return InventoryData::GetItemCount("Coin"); }

    PlayerWorld world;
};

TEST(Storage, RecordsSurviveARestartAndAnUpdateUnderBothRules) {
    // The version of the first start decides where the data stays: an install of 1.4.8 keeps to
    // the preferences and one of 1.4.9 to files, even after the update to 2.0.0.
    for (const auto& [version, hasFiles] : {std::pair("1.4.8", false), {"1.4.9", true}}) {
        SCOPED_TRACE(version);
        PlayerWorld world;
        world.StartUp(version);
        EXPECT_TRUE(AppState::Get().isFirstRun);
        LevelData& played = *AppState::GetLevel(27);
        played.SetStarCount(5);
        played.SetBestScore(900);
        played.SetFailCount(4);
        played.SetIsGainReward(true);
        InventoryData::Gain("Bomb", 3, "gift");
        UserData::SetIsFirstBombBooster(false);
        UserData::SetShootCount(12);
        UserData::SetWeeklyQuestInfo("1/2");

        world.Relaunch("2.0.0");
        const LevelData& level = *AppState::GetLevel(27);
        EXPECT_FALSE(AppState::Get().isFirstRun);
        EXPECT_EQ(UserData::InstallVersion(), version);
        EXPECT_EQ(std::tuple(level.StarCount(), level.BestScore(), level.FailCount(), level.IsGainReward()),
                  std::tuple(3, 900, 4, true));
        EXPECT_EQ(InventoryData::GetItemCount("Bomb"), 3);
        EXPECT_FALSE(UserData::IsFirstBombBooster());
        EXPECT_TRUE(UserData::IsFirstFirecrackerBooster());
        EXPECT_EQ(UserData::ShootCount(), 12);
        EXPECT_EQ(UserData::WeeklyQuestInfo(), "1/2");
        EXPECT_EQ(UserData::TimeAttackReward(), "0/0/0/0/0/0,0/0,0/0,0");
        for (const char* file : {kLevelFile, kInventoryFile, kUserFile})
            EXPECT_EQ(world.files->Exists(file), hasFiles);
        for (const char* key :
             {"L27.SC", "L27.BS", "L27.FC", "L27.IGR", "IBomb", "UShootCount", "UWeeklyQuestInfo"}) {
            EXPECT_EQ(Preferences::HasKey(key), !hasFiles) << key;
        }

        // The reference taken above sees this change, as both name the same record. In the
        // preferences a count below the 3 stars already earned is ignored, while with files it
        // replaces them.
        AppState::GetLevel(27)->SetStarCount(2);
        EXPECT_EQ(level.StarCount(), hasFiles ? 2 : 3);
    }
}

TEST(Storage, ScoresVersionsAndReportsThoseThatAreNoNumbers) {
    PlayerWorld world;
    world.StartUp();
    // Three whole numbers score major * 10000 + minor * 100 + patch, so 1.10.2 gives 10000 + 1000
    // + 2 = 11002; the others here fall back to 10000. Too few or too many parts pass without a
    // report, but an empty part, a letter or an overflow is reported: 999999 * 10000 exceeds an
    // int.
    const std::tuple<const char*, int, int> cases[] = {
        {"1.10.2", 11002, 0},     {"prev1.1.9", 10000, 0},      {"2.4", 10000, 0},
        {"2.4.8.1", 10000, 0},    {"2.x.8", 10000, 1},          {"2.4.", 10000, 1},
        {"999999.0.0", 10000, 1}, {"2.0.99999999999", 10000, 1}};
    for (const auto& [version, score, bugs] : cases) {
        EXPECT_EQ(AppState::GetVersionScore(version), score) << version;
        EXPECT_EQ(world.TakeEvents("BUG").size(), bugs) << version;
    }
}

TEST_F(StorageThreads, MigrationCopiesLegacyKeysOnceUpToTheFirstGap) {
    // Values out of range are mended on the way: 5 stars become 3, a best score of -7 becomes 0
    // and a flag of 2 becomes true. Level 3 has no key, which ends the copying, so level 4 is left
    // out.
    const std::pair<const char*, int> legacy[] = {
        {"L1.SC", 5},     {"L1.BS", -7},          {"L2.SC", 1},        {"L2.BS", 70},
        {"L2.FC", 3},     {"L2.IGR", 2},          {"L4.SC", 3},        {"ICoin", 40},
        {"I250coins", 1}, {"UIsOpenedReview", 2}, {"UUseBombCount", 6}};
    for (const auto& [key, value] : legacy) Preferences::SetInt(key, value);
    EXPECT_FALSE(UserData::IsOpenedReview());
    world.StartUp();

    const UserLevelDataRoot levels{{{1, {1, 3, 0, 0, false}}, {2, {2, 1, 70, 3, true}}}};
    EXPECT_EQ(OnDisk<UserLevelDataRoot>(kLevelFile), levels);
    EXPECT_EQ(OnDisk<InventoryDataRoot>(kInventoryFile), (InventoryDataRoot{.coin = 40, .i250coins = 1}));
    EXPECT_EQ(
        OnDisk<UserDataRoot>(kUserFile),
        (UserDataRoot{
            .isFirstRun = false, .isOpenedReview = true, .useBombCount = 6, .installVersion = "1.4.9"}));

    // Spending everything makes a second migration visible: it would bring back the 40 coins of
    // the old key.
    InventoryData::Use("Coin", 40, "Store");
    InventoryData::Use("250coins", 1, "Store");
    world.Relaunch();
    EXPECT_EQ(Coins(), 0);
}

TEST_F(StorageThreads, LostPreferencesDoNotCostTheSaveFiles) {
    // Only the files are put in place, so no preference says that a migration is done. The start
    // must still keep them and not write defaults over them.
    for (const std::string name : {"levelData.dat", "inventoryData.dat", "userData.dat"}) {
        world.files->Replace("/data/" + name, SampleFile("level-26/" + name));
    }
    world.StartUp();
    world.Relaunch();
    EXPECT_EQ(AppState::GetLastOpenedLevel().levelNumber, 26);
    EXPECT_EQ(Coins(), 1250);
    EXPECT_EQ(world.files->Read(kUserFile), SampleFile("level-26/userData.dat"));
}

TEST_F(StorageThreads, AMigrationThatCannotWriteKeepsItsDataAndStaysDue) {
    Preferences::SetInt("ICoin", 40);
    world.files->SetFailWrites(true);
    world.StartUp();
    EXPECT_EQ(Coins(), 40);
    // The mark may only follow a successful write. Set earlier, it would make the next start skip
    // the copying and lose the 40 coins.
    EXPECT_FALSE(Preferences::HasKey("HaveDataMigration"));
    BackgroundWriter::Get().Drain();
    EXPECT_THAT(world.TakeErrors(), Not(IsEmpty()));

    world.files->SetFailWrites(false);
    world.Relaunch();
    EXPECT_EQ(OnDisk<InventoryDataRoot>(kInventoryFile).coin, 40);
    EXPECT_TRUE(Preferences::HasKey("HaveDataMigration"));
}

TEST_F(StorageThreads, ChangesReachTheDiskWithinASecondAndAtPause) {
    world.StartUp();
    world.Frames();
    UserData::SetShootCount(1);
    AppState::GetLevel(1)->SetFailCount(2);
    world.Wait(0.9f);
    EXPECT_EQ(OnDisk<UserDataRoot>(kUserFile).shootCount, 1);
    EXPECT_EQ(OnDisk<UserLevelDataRoot>(kLevelFile).levels[1].failCount, 2);

    UserData::SetShootCount(2);
    world->SetPaused(true);
    EXPECT_EQ(OnDisk<UserDataRoot>(kUserFile).shootCount, 2);
}

TEST_F(StorageThreads, TheLastOfManySavesWinsAndIsASnapshot) {
    world.StartUp();
    for (int count = 1; count <= 500; ++count) {
        UserData::SetShootCount(count);
        AppState::SaveUser();
        // Changing the record straight after the save proves that the save took a copy when it was
        // called. A writer that read the live record could store -1.
        UserData::SetShootCount(-1);
        InventoryData::Gain("Coin", 1, "gift");
    }
    EXPECT_EQ(OnDisk<UserDataRoot>(kUserFile).shootCount, 500);
    EXPECT_EQ(OnDisk<InventoryDataRoot>(kInventoryFile).coin, 500);
}

TEST_F(StorageThreads, ASaveKeepsItsTurnOnASlowDiskHoweverManyFollow) {
    world.StartUp();
    BackgroundWriter& writer = BackgroundWriter::Get();
    std::promise<void> diskIsFree;
    // Holds the writer until the promise is fulfilled, as a slow disk would. A shared future can
    // be copied with the job.
    writer.Post([freed = diskIsFree.get_future().share()] { freed.wait(); });
    InventoryData::Gain("Coin", 1, "gift");
    std::string afterItsTurn;
    // Queued behind the first save, this read still finds 2 coins: the second gain renews the
    // contents of the waiting save and leaves its place alone. Were the save moved to the end, the
    // read would miss both coins.
    writer.Post([&] { afterItsTurn = world.files->Read(kInventoryFile).value(); });
    InventoryData::Gain("Coin", 1, "gift");
    // This must come before the drain, which would otherwise wait for ever on the blocked job.
    diskIsFree.set_value();
    writer.Drain();
    EXPECT_EQ(DecodeSave<InventoryDataRoot>(afterItsTurn).coin, 2);
}

TEST_F(StorageThreads, AFullDiskIsReportedOnceAndLosesNothing) {
    world.StartUp();
    InventoryData::Gain("Coin", 10, "gift");
    BackgroundWriter::Get().Drain();
    world.files->SetFailWrites(true);
    InventoryData::Gain("Coin", 5, "gift");
    EXPECT_EQ(OnDisk<InventoryDataRoot>(kInventoryFile).coin, 10);
    world.Wait(2);
    EXPECT_THAT(world.TakeEvents("BUG"),
                ElementsAre("From=DataManager,E=SaveAsync - /data/inventoryData.dat,"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(kInventoryFile)));

    world.files->SetFailWrites(false);
    // Until here the last 5 coins were in memory alone; quitting has to save them.
    world.Relaunch();
    EXPECT_EQ(Coins(), 15);
}

TEST(Storage, ADamagedFileIsSetAsideAndItsLastGoodCopyUsed) {
    // A null file stands for one that is missing, which the copy replaces without a report. An
    // empty file counts as damaged, and with no copy the count falls to 0.
    const struct {
        const char* file;
        bool hasCopy;
        int coins;
        bool isReported;
    } cases[] = {{"rubbish", true, 10, true},
                 {"rubbish", false, 0, true},
                 {"", true, 10, true},
                 {nullptr, true, 10, false}};
    for (const auto& [file, hasCopy, coins, isReported] : cases) {
        PlayerWorld world;
        world.StartUp();
        InventoryData::Gain("Coin", 10, "gift");
        // The game is ended before its file is touched, so that it cannot save over the damage.
        world.Restart();
        if (file) world.files->Replace(kInventoryFile, file);
        if (!file)
            world.files->Remove(kInventoryFile);  // As a start that ended before the copy took its place.
        if (!hasCopy) world.files->Remove(kInventoryFile + std::string(".bak"));

        world.StartUp();
        EXPECT_EQ(InventoryData::GetItemCount("Coin"), coins);
        EXPECT_EQ(world.TakeErrors().size(), isReported);
        EXPECT_EQ(world.TakeEvents("BUG").size(), isReported);
        EXPECT_EQ(world.files->Read(kInventoryFile + std::string(".unreadable")).value_or(""),
                  file ? file : "");
        EXPECT_EQ(world.files->Exists(kInventoryFile), hasCopy);
        world.Relaunch();
        EXPECT_EQ(InventoryData::GetItemCount("Coin"), coins);
    }
}

// A flipped bit may change the value that it lies in, which then writes back as the saved file but for that
// byte (a flag reads any byte but 0 as true), or a level's number, which moves its progress to another level.
template <class Root>
bool IsReadAsWritten(const Root& read, const std::string& saved, std::size_t flipped) {
    // Writing the record back compares all members at once. Say a flag's byte goes from 1 to 3: it
    // reads as true and is written as 1 again, so no byte besides the flipped one can differ.
    std::string written = EncodeSave(read);
    if (written.size() != saved.size()) return false;
    written[flipped] = saved[flipped];
    return written == saved;
}

bool IsRenumbered(const UserLevelDataRoot& read, const UserLevelDataRoot& saved) {
    const auto onlyIn = [](const UserLevelDataRoot& some, const UserLevelDataRoot& other) {
        std::vector<UserLevelData> levels;
        for (const auto& [number, level] : some.levels) {
            if (!other.levels.contains(number) || other.levels.at(number) != level) levels.push_back(level);
        }
        return levels;
    };
    const auto gone = onlyIn(saved, read);
    // One record has left its number and the same record stands under another. Level 3 with bit 5
    // flipped becomes 35: both lists hold that one record, and the number of levels is unchanged.
    return gone.size() == 1 && onlyIn(read, saved) == gone && read.levels.size() == saved.levels.size();
}
bool IsRenumbered(const auto&, const auto&) {
    return false;
}

TEST(Storage, AFileWithAnyOneBitFlippedIsReadWithAllItsMembersOrItsLastGoodCopyIsUsed) {
    PlayerWorld world;
    world.StartUp();
    const std::string path = "/data/flipped.dat";
    const auto flipEveryBit = [&]<class Root>(const std::string& saved) {
        const Root record = DecodeSave<Root>(saved);
        int damaged = 0;
        for (std::size_t at = 0; at < saved.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = saved;
                flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
                // The files are set anew for each flip, because the previous load may have moved
                // the damaged one and restored the copy.
                world.files->Replace(path, flipped);
                world.files->Replace(path + ".bak", saved);
                world.files->Remove(path + ".unreadable");
                SaveFile<Root> file;
                file.SetPath(path);
                file.Load();

                const std::vector<std::string> errors = world.TakeErrors();
                const std::size_t reports = world.TakeEvents("BUG").size();
                if (errors.empty()) {
                    // As the file holds it: loading takes a count that cannot be as 0.
                    const Root read = DecodeSave<Root>(flipped);
                    ASSERT_TRUE(IsReadAsWritten(read, saved, at) || IsRenumbered(read, record))
                        << "byte " << at << ", bit " << bit;
                    ASSERT_EQ(reports, 0);
                } else {
                    ++damaged;
                    ASSERT_THAT(errors, ElementsAre(AllOf(HasSubstr(path + " is unreadable ("),
                                                          HasSubstr("kept as " + path + ".unreadable"))));
                    ASSERT_EQ(file.Get(), record) << "byte " << at << ", bit " << bit;
                    ASSERT_EQ(reports, 1);
                }
            }
        }
        // At least one flip must have been refused, or the fallback to the copy was never tried.
        EXPECT_GT(damaged, 0);
    };
    const UserLevelDataRoot twoLevels{{{3, {3, 2, 4500, 1, true}}, {21, {0, 1, 800, 6, false}}}};
    flipEveryBit.operator()<UserLevelDataRoot>(EncodeSave(twoLevels));
    flipEveryBit.operator()<UserLevelDataRoot>(SampleFile("new/levelData.dat"));
    flipEveryBit.operator()<InventoryDataRoot>(SampleFile("level-26/inventoryData.dat"));
    flipEveryBit.operator()<UserDataRoot>(SampleFile("level-26/userData.dat"));
}

}  // namespace
