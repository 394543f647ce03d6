#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "data/saves/SaveFormat.h"
#include "engine/storage/BackgroundWriter.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

using namespace testing;

namespace {

constexpr const char* kSaveFiles[] = {"levelData.dat", "inventoryData.dat", "userData.dat"};

// A player's data folder, played between the tests' starts of the game.
class Install {
public:
    PlayedGame::Options Options(std::optional<int> cleared = {}, std::optional<int> coins = {}) const {
        return {.cleared = cleared, .coins = coins, .host = {.dataFolder = folder.Path()}};
    }

    std::string Path(const std::string& file) const { return folder.Path() + "/" + file; }
    std::string Read(const std::string& file) const {
        std::ifstream in(Path(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(Path(file), std::ios::binary | std::ios::trunc) << bytes;
    }
    void SetPreference(const std::string& key, const nlohmann::json& value) const {
        auto preferences = nlohmann::json::parse(Read("preferences.json"));
        preferences[key] = value;
        Write("preferences.json", preferences.dump());
    }
    std::uintmax_t Size(const std::string& file) const { return std::filesystem::file_size(Path(file)); }

    std::map<std::string, std::string> Copies() const {
        std::map<std::string, std::string> copies;
        for (const char* file : kSaveFiles) copies[file] = Read(file + std::string(".bak"));
        return copies;
    }

private:
    TemporaryFolder folder;
};

TEST(SaveFiles, AnEmptySaveFileGivesWayToItsLastGoodCopy) {
    enum class Copy { Kept, Missing, Damaged };
    const struct {
        std::vector<std::string> emptied;
        Copy copy;
        int cleared, coins;
        bool hasConsent;
    } cases[] = {
        {{"levelData.dat", "inventoryData.dat"}, Copy::Kept, 3, 500, true},
        {{"userData.dat"}, Copy::Kept, 3, 500, true},
        // An install of a release from before the copies.
        {{"levelData.dat", "inventoryData.dat", "userData.dat"}, Copy::Missing, 0, 0, false},
        {{"inventoryData.dat"}, Copy::Damaged, 3, 0, true},
    };
    for (const auto& [emptied, copy, cleared, coins, hasConsent] : cases) {
        SCOPED_TRACE(emptied.front());
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(2); }
        const auto copies = install.Copies();
        for (const std::string& file : emptied) {
            install.Write(file, "");
            if (copy == Copy::Missing) std::filesystem::remove(install.Path(file + ".bak"));
            if (copy == Copy::Damaged) install.Write(file + ".bak", "rubbish");
        }

        PlayedGame game(install.Options());
        game.expectsFaults = true;
        EXPECT_EQ(game.Number("cleared"), cleared);
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(UserData::IsAgreePrivacyPolicy(), hasConsent);
        std::vector<Matcher<std::string>> errors;
        for (const std::string& file : emptied) {
            if (copy == Copy::Missing) continue;
            errors.push_back(AllOf(HasSubstr(install.Path(file) + " is unreadable (it is empty)"),
                                   HasSubstr("kept as " + install.Path(file) + ".unreadable")));
            if (copy == Copy::Damaged) errors.push_back(HasSubstr(install.Path(file) + ".bak is unreadable"));
        }
        game.Wait(2);
        EXPECT_THAT(game.Host().Errors(), ElementsAreArray(errors));

        game.Restart();
        game.Wait(2);
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(game.Host().Errors().size(), errors.size());
        if (copy != Copy::Kept) continue;
        EXPECT_EQ(install.Copies(), copies);
        for (const std::string& file : emptied) EXPECT_EQ(install.Read(file + ".unreadable"), "");
    }
}

TEST(SaveFiles, AnEmptySaveFileWithoutACopyStartsAnewWithAWarning) {
    const struct {
        const char* file;
        int cleared, coins;
        bool hasConsent;
    } cases[] = {
        {"inventoryData.dat", 3, 0, true},
        {"levelData.dat", 0, 500, true},
        {"userData.dat", 3, 500, false},
    };
    for (const auto& [file, cleared, coins, hasConsent] : cases) {
        SCOPED_TRACE(file);
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(2); }
        install.Write(file, "");
        std::filesystem::remove(install.Path(file + std::string(".bak")));

        PlayedGame game(install.Options());
        game.expectsFaults = true;  // Progress that the level file lacks is reported.
        EXPECT_EQ(game.Number("cleared"), cleared);
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(UserData::IsAgreePrivacyPolicy(), hasConsent);
        EXPECT_THAT(game.Host().Errors(), IsEmpty());
        EXPECT_THAT(game.Host().Warnings(),
                    Contains(install.Path(file) + " is empty and has no last good copy; it starts anew"));
    }
}

// As a changed byte in a member's name leaves it, or a file that another program has written.
TEST(SaveFiles, AClassDescribedOtherwiseThanItsRecordGivesWayToItsLastGoodCopy) {
    const struct {
        const char* file;
        std::string from, to;
        const char* mismatch;
    } cases[] = {
        {"levelData.dat", "\x05value", "\x05walue", R"(KeyValuePair has no member "walue")"},
        {"inventoryData.dat",
         "\x04"
         "coin",
         "\x04"
         "coiX",
         R"(DataManager+InventoryDataRoot has no member "coiX")"},
        {"userData.dat", "Assembly-CSharp", "Assembly-CSharq",
         R"(DataManager+UserDataRoot comes from the library "Assembly-CSharq, Version=0.0.0.0)"},
    };
    for (const auto& [file, from, to, mismatch] : cases) {
        SCOPED_TRACE(file);
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(2); }
        std::string damaged = install.Read(file);
        install.Write(file, damaged.replace(damaged.find(from), from.size(), to));

        PlayedGame game(install.Options());
        game.expectsFaults = true;
        EXPECT_EQ(game.Number("cleared"), 3);
        EXPECT_EQ(game.Count(ItemId::kCoin), 500);
        EXPECT_TRUE(UserData::IsAgreePrivacyPolicy());
        const std::string path = install.Path(file);
        EXPECT_THAT(game.Host().Errors(), ElementsAre(AllOf(HasSubstr(path + " is unreadable (" + mismatch),
                                                            HasSubstr("kept as " + path + ".unreadable"))));
        EXPECT_THAT(game.Sent("BUG"), ElementsAre(HasSubstr("E=Load - " + path + " is unreadable")));
        game.Run("open 4\ndismiss\nshoot 90");
        game.Wait(2);

        game.Restart();
        EXPECT_EQ(game.Number("cleared"), 4);
        EXPECT_GE(game.Count(ItemId::kCoin), 500);
        EXPECT_TRUE(UserData::IsAgreePrivacyPolicy());
        EXPECT_EQ(install.Read(file + std::string(".unreadable")), damaged);
        EXPECT_EQ(game.Host().Errors().size(), 1);
    }
}

TEST(SaveFiles, ATemporaryFileThatCannotBeClearedDoesNotBlockTheSave) {
    for (const bool holdsAFile : {false, true}) {
        SCOPED_TRACE(holdsAFile);
        const Install install;
        PlayedGame game(install.Options(3));
        const std::string stale = install.Path("levelData.dat.tmp");
        std::filesystem::create_directory(stale);
        if (holdsAFile) install.Write("levelData.dat.tmp/kept", "kept");

        game.Run("open 4\ndismiss\nshoot 90");
        game.Wait(2);
        BackgroundWriter::Get().Drain();
        EXPECT_THAT(game.Host().Errors(), IsEmpty());
        EXPECT_EQ(DecodeSave<UserLevelDataRoot>(install.Read("levelData.dat")).levels.size(), 4);
        EXPECT_EQ(install.Read("levelData.dat.bak"), install.Read("levelData.dat"));
        EXPECT_EQ(std::filesystem::exists(stale), holdsAFile);
        EXPECT_EQ(install.Read("levelData.dat.tmp/kept"), holdsAFile ? "kept" : "");
        EXPECT_FALSE(std::filesystem::exists(install.Path("levelData.dat.tmp2")));
        game.Restart();
        EXPECT_EQ(game.Number("cleared"), 4);
    }
}

TEST(SaveFiles, ASaveThatMeetsTheFileSizeLimitFailsAndTheNextOneTriesAgain) {
    const Install install;
    PlayedGame game(install.Options(3));
    game.expectsFaults = true;
    // The game goes on while the disk catches up.
    const auto settle = [&] {
        BackgroundWriter::Get().Drain();
        game.Wait(0.1);
    };
    settle();
    const std::string levels = install.Path("levelData.dat"), saved = install.Read("levelData.dat");
    {
        const FileSizeLimit limit(install.Size("levelData.dat"));
        game.Run("open 4\ndismiss\nshoot 90");
        settle();
        game.Click("OnClickNext");
        game.Run("dismiss\nshoot 90");
        settle();
        EXPECT_THAT(game.Host().Errors(), Contains(HasSubstr("Cannot write " + levels + ": File too large")));
        EXPECT_THAT(game.Sent("BUG"), Contains(EndsWith("E=SaveAsync - " + levels + ",")).Times(2));
        EXPECT_EQ(install.Read("levelData.dat"), saved);
        EXPECT_EQ(install.Read("levelData.dat.bak"), saved);
    }
    EXPECT_EQ(game.Number("cleared"), 5);
    game.Restart();
    EXPECT_EQ(game.Number("cleared"), 5);
}

TEST(SaveFiles, AStoredValueOutOfRangeFallsBackWithAWarning) {
    const struct {
        const char* file;
        void (*spoil)(const Install&);
        std::vector<std::string> warnings;
        int coins, bombs;
    } cases[] = {
        {"preferences.json",
         [](const Install& install) { install.SetPreference("DataSet", "Z"); },
         {R"( holds the data set "Z", which does not exist; playing "A")"},
         500,
         2},
        {"preferences.json",
         [](const Install& install) { install.SetPreference("DataSet", 7); },
         {R"( holds the data set "7", which does not exist; playing "A")"},
         500,
         2},
        {"inventoryData.dat",
         [](const Install& install) {
             install.Write("inventoryData.dat", EncodeSave(InventoryDataRoot{.coin = -50, .bomb = -3}));
         },
         {" holds -50 Coin, which cannot be; counting 0", " holds -3 Bomb, which cannot be; counting 0"},
         0,
         0},
    };
    for (const auto& [file, spoil, warnings, coins, bombs] : cases) {
        SCOPED_TRACE(warnings.front());
        const Install install;
        {
            PlayedGame game(install.Options(3, 500));
            InventoryData::Gain(ItemId::kBomb, 2, "gift");
            game.Wait(2);
        }
        spoil(install);

        PlayedGame game(install.Options());
        std::vector<Matcher<std::string>> named;
        for (const std::string& warning : warnings) named.push_back(StrEq(install.Path(file) + warning));
        EXPECT_THAT(game.Host().Warnings(), IsSupersetOf(named));
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(game.Count(ItemId::kBomb), bombs);
        game.Play(1);
        EXPECT_THAT(game.Board(), Not(IsEmpty()));
        EXPECT_EQ(game.Number("cleared"), 3);
    }
}

}  // namespace
