/*
 * Damages, blocks or replaces the files in a player's data folder and checks what the game then
 * shows, reports and writes. Most tests let a first game make good files, change them once that
 * game is gone, and start a second game over the same folder; the tests of failing saves disturb
 * the folder under a running game. The folder belongs to an Install, which is declared before the
 * games and so outlives them. Saves are written in the background, so a test waits or drains the
 * writer before it relies on what the disk holds.
 */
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

// The saves that are compared and removed together with their .bak copies. The preferences are not
// among them, as the tests change those key by key.
constexpr const char* kSaveFiles[] = {"levelData.dat", "inventoryData.dat", "userData.dat"};

// A file that cannot be opened gives an empty text, just as an empty file does. Where the
// difference matters, a test asks the file system as well.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A player's data folder, played between the tests' starts of the game.
class Install {
public:
    // The first game of a test is given its progress and coins here. A later one is given none, so
    // that what it shows comes from the files.
    PlayedGame::Options Options(std::optional<int> cleared = {}, std::optional<int> coins = {}) const {
        return {.cleared = cleared, .coins = coins, .host = {.dataFolder = folder.Path()}};
    }

    std::string Path(const std::string& file) const { return folder.Path() + "/" + file; }
    std::string Read(const std::string& file) const { return Contents(Path(file)); }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(Path(file), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Throws if the file is missing or is not JSON, so a game must have written it before.
    nlohmann::json Preferences() const { return nlohmann::json::parse(Read("preferences.json")); }
    // In the file and in its last good copy.
    void SetPreference(const std::string& key, const nlohmann::json& value) const {
        auto preferences = Preferences();
        preferences[key] = value;
        // Both files get the same text, so the game meets the changed value whichever of the two
        // it reads.
        for (const char* file : {"preferences.json", "preferences.json.bak"}) Write(file, preferences.dump());
    }
    std::uintmax_t Size(const std::string& file) const { return std::filesystem::file_size(Path(file)); }

    // The keys are the names of the saves themselves, without .bak.
    std::map<std::string, std::string> Copies() const {
        std::map<std::string, std::string> copies;
        for (const char* file : kSaveFiles) copies[file] = Read(file + std::string(".bak"));
        return copies;
    }

private:
    TemporaryFolder folder;
};

TEST(SaveFiles, AnEmptySaveFileGivesWayToItsLastGoodCopy) {
    // What becomes of the .bak file beside each emptied save: it stays good, is removed, or is
    // overwritten with rubbish. With the good copy nothing is lost; with the damaged one the 500
    // coins are gone, but the 3 levels stay, because they are in another file.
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
        // The errors are matched in order, so the emptied files must be listed in the order in
        // which the game reports them. A kept copy means one error a file, a damaged copy two,
        // first the save and then its copy, and a missing copy none.
        std::vector<Matcher<std::string>> errors;
        for (const std::string& file : emptied) {
            if (copy == Copy::Missing) continue;
            errors.push_back(AllOf(HasSubstr(install.Path(file) + " is unreadable (it is empty)"),
                                   HasSubstr("kept as " + install.Path(file) + ".unreadable")));
            if (copy == Copy::Damaged) errors.push_back(HasSubstr(install.Path(file) + ".bak is unreadable"));
        }
        game.Wait(2);
        EXPECT_THAT(game.Host().Errors(), ElementsAreArray(errors));

        // This start reads what the recovery left on disk. The coins and the number of errors must
        // both stay as they were.
        game.Restart();
        game.Wait(2);
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(game.Host().Errors().size(), errors.size());
        if (copy != Copy::Kept) continue;
        // The copies must be, byte for byte, those from before the damage: an empty save copied
        // over its good copy would destroy the last good progress.
        EXPECT_EQ(install.Copies(), copies);
        for (const std::string& file : emptied) EXPECT_EQ(install.Read(file + ".unreadable"), "");
    }
}

// One file at a time loses both itself and its copy, and only what that file holds goes back to
// the beginning: the coins, the levels or the consent. The other two files still give 3 levels,
// 500 coins or consent.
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
        // With the copy still there the game would fall back to it, as in the test above.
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
        // Both texts have the same length, so the file keeps its size and the length byte before a
        // member's name stays right: 5 for "value", 4 for "coin". Only the name is wrong. The byte
        // before "coin" is a literal of its own, because C++ would take the c for one more hex
        // digit of the escape.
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
        // Should the text not be in the file, find gives npos and replace throws, so the test
        // cannot pass on an undamaged file. As replace changes the string in place, damaged then
        // holds the very bytes that were written, for the comparison further down.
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
        // Clearing level 4 makes the game save again after the recovery. The restart below has to
        // find that new progress, and the set-aside file has to survive the save unchanged.
        game.Run("open 4\ndismiss\nshoot 90");
        game.Wait(2);

        game.Restart();
        EXPECT_EQ(game.Number("cleared"), 4);
        // At least 500, as the level played in between may have paid coins.
        EXPECT_GE(game.Count(ItemId::kCoin), 500);
        EXPECT_TRUE(UserData::IsAgreePrivacyPolicy());
        EXPECT_EQ(install.Read(file + std::string(".unreadable")), damaged);
        EXPECT_EQ(game.Host().Errors().size(), 1);
    }
}

// A folder stands where the save's temporary file would go. An empty one can be removed and is
// gone afterwards. One that holds a file cannot simply be removed, so it must still be there with
// its file, and the save must succeed all the same.
TEST(SaveFiles, ATemporaryFileThatCannotBeClearedDoesNotBlockTheSave) {
    for (const bool holdsAFile : {false, true}) {
        SCOPED_TRACE(holdsAFile);
        const Install install;
        PlayedGame game(install.Options(3));
        // The start's own saves may still be under way.
        BackgroundWriter::Get().Drain();
        const std::string stale = install.Path("levelData.dat.tmp");
        std::filesystem::create_directory(stale);
        if (holdsAFile) install.Write("levelData.dat.tmp/kept", "kept");

        game.Run("open 4\ndismiss\nshoot 90");
        game.Wait(2);
        BackgroundWriter::Get().Drain();
        EXPECT_THAT(game.Host().Errors(), IsEmpty());
        // Decoded from the disk instead of asked of the game, which would know its progress even
        // if nothing had been written. The 3 levels from the start and level 4 make 4.
        EXPECT_EQ(DecodeSave<UserLevelDataRoot>(install.Read("levelData.dat")).levels.size(), 4);
        EXPECT_EQ(install.Read("levelData.dat.bak"), install.Read("levelData.dat"));
        EXPECT_EQ(std::filesystem::exists(stale), holdsAFile);
        EXPECT_EQ(install.Read("levelData.dat.tmp/kept"), holdsAFile ? "kept" : "");
        // Another temporary name that the save may have used must not be left behind.
        EXPECT_FALSE(std::filesystem::exists(install.Path("levelData.dat.tmp2")));
        game.Restart();
        EXPECT_EQ(game.Number("cleared"), 4);
    }
}

// The two cases block different steps of a save, and the notice must carry the system's own words
// for each. All eight temporary names have to be taken in the first case, since the test above
// shows that a single blocked one does not stop a save.
TEST(SaveFiles, TheNoticeOfASaveBlockedInTheFolderGivesTheSystemsReason) {
    const struct {
        const char* blocked;
        std::vector<std::string> folders;
        const char* reason;
    } cases[] = {
        {"every temporary name",
         {"levelData.dat.tmp", "levelData.dat.tmp2", "levelData.dat.tmp3", "levelData.dat.tmp4",
          "levelData.dat.tmp5", "levelData.dat.tmp6", "levelData.dat.tmp7", "levelData.dat.tmp8"},
         "File exists"},
        {"the last good copy", {"levelData.dat.bak"}, "Is a directory"},
    };
    for (const auto& [blocked, folders, reason] : cases) {
        SCOPED_TRACE(blocked);
        const Install install;
        PlayedGame game(install.Options(3));
        game.expectsFaults = true;
        // The start's own saves may still be under way: one that met the folders would be told, and tapped
        // away.
        BackgroundWriter::Get().Drain();
        for (const std::string& folder : folders) {
            // A plain file may already have this name, as the last good copy does, and no folder
            // could be made in its place. The inner folder keeps the outer one from being empty,
            // so a simple remove cannot clear it.
            std::filesystem::remove(install.Path(folder));
            std::filesystem::create_directories(install.Path(folder + "/held"));
        }

        game.Run("open 4\ndismiss\nshoot 90");
        // The drain lets the write fail first, and the wait then gives the game time to show the
        // notice. The other way round, the dialogs could be read too early.
        BackgroundWriter::Get().Drain();
        game.Wait(0.5);
        EXPECT_THAT(game.Dialogs(), Contains("SaveFailedPopup"));
        EXPECT_THAT(game.Labels(),
                    Contains(fmt::format(
                        "Your progress cannot be saved:\n{}.\nPlay on, and we will keep trying.", reason)));
        EXPECT_THAT(game.Host().Errors(),
                    Contains(StartsWith("Cannot write " + install.Path("levelData.dat"))));
    }
}

TEST(SaveFiles, ASaveThatFailsIsToldOnceWhileSavesFailAndAgainOnceEveryFileHasBeenWritten) {
    const struct {
        const char* failing;
        // Gives the largest size a file may reach while the disk counts as full. The level file's
        // present size stops that file, which grows with the next level cleared, while a smaller
        // file can still be written. A limit of 0 stops every file.
        std::uintmax_t (*limit)(const Install&);
    } cases[] = {
        {"the level file", [](const Install& install) { return install.Size("levelData.dat"); }},
        {"every file", [](const Install&) { return std::uintmax_t{0}; }},
    };
    for (const auto& [failing, limit] : cases) {
        SCOPED_TRACE(failing);
        const Install install;
        PlayedGame game(install.Options(3));
        game.expectsFaults = true;
        // The game goes on while the disk catches up.
        const auto settle = [&] {
            BackgroundWriter::Get().Drain();
            game.Wait(0.5);
        };
        // Past the dialogs before the level, which the player would tap through. What is on screen when the
        // player is told, over the shot or over the clear dialog, or nothing.
        const auto clear = [&](int levelNumber, bool isDiskFull) {
            // The level is opened before the limit is set, so that the saves that fail are those
            // from the shot onwards. The optional then holds the limit until the lambda returns.
            game.Play(levelNumber);
            std::optional<FileSizeLimit> tight;
            if (isDiskFull) tight.emplace(limit(install));
            game.Run("shoot 90");
            settle();
            const bool isTold = std::ranges::count(game.Dialogs(), "SaveFailedPopup") == 1;
            // The labels are taken before the notice is tapped away, as its text would be gone
            // after that.
            const std::vector<std::string> told = isTold ? game.Labels() : std::vector<std::string>();
            // A notice that comes as the ball leaves holds the shot until it is tapped away.
            if (isTold && std::ranges::count(game.Dialogs(), "ClearPopup") == 0) {
                game.Click("OK");
                game.Await("ClearPopup");
                // The limit is still in force here, so the save made by clearing the level fails
                // as well before the call ends.
                settle();
            }
            return told;
        };
        settle();
        // Read after the saves of the start have settled, as the state that both failed saves must
        // leave untouched.
        const std::string levels = install.Path("levelData.dat"), saved = install.Read("levelData.dat");

        EXPECT_THAT(
            clear(4, true),
            Contains("Your progress cannot be saved:\nFile too large.\nPlay on, and we will keep trying."));
        game.CloseDialogs();
        // The second failure stays silent for the player, because no round of saves has succeeded
        // since the first. Both are still reported, which is why the BUG event is expected twice
        // below.
        EXPECT_THAT(clear(5, true), IsEmpty());
        EXPECT_THAT(game.Host().Errors(), Contains(HasSubstr("Cannot write " + levels + ": File too large")));
        EXPECT_THAT(game.Sent("BUG"), Contains(EndsWith("E=SaveAsync - " + levels + ",")).Times(2));
        EXPECT_EQ(install.Read("levelData.dat"), saved);
        EXPECT_EQ(install.Read("levelData.dat.bak"), saved);

        // Every file is written at a pause. Level 6 would teach a booster.
        game.Run("background\nforeground");
        settle();
        EXPECT_THAT(clear(7, false), IsEmpty());
        EXPECT_THAT(clear(8, true), Not(IsEmpty()));
        game.CloseDialogs();
        // The count is of levels, not the highest number: the 3 from the start and 4, 5, 7 and 8
        // make 7, with 6 passed over. It holds after the restart too, so level 8, whose first save
        // failed, has reached the disk by then.
        EXPECT_EQ(game.Number("cleared"), 7);
        game.Restart();
        EXPECT_EQ(game.Number("cleared"), 7);
    }
}

TEST(SaveFiles, AStoredValueOutOfRangeFallsBackWithAWarning) {
    const struct {
        const char* file;
        // Runs between the two games, when the first has gone out of scope and cannot save over
        // the change.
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
             // Encoded as a proper save, so that the file itself loads and the counts alone are
             // out of range.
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
        // Each listed warning starts with a space because the path of the file is put in front of
        // it.
        for (const std::string& warning : warnings) named.push_back(StrEq(install.Path(file) + warning));
        EXPECT_THAT(game.Host().Warnings(), IsSupersetOf(named));
        EXPECT_EQ(game.Count(ItemId::kCoin), coins);
        EXPECT_EQ(game.Count(ItemId::kBomb), bombs);
        // Opening a level shows that the data set fallen back to can really be played, not just
        // that it was named in a warning.
        game.Play(1);
        EXPECT_THAT(game.Board(), Not(IsEmpty()));
        EXPECT_EQ(game.Number("cleared"), 3);
    }
}

TEST(SaveFiles, AnInstallVersionThatCannotBeRightKeepsTheStorageThatHoldsTheProgress) {
    const struct {
        // Held as JSON so that a case can store a number or null as well as a text. The coins tell
        // which storage was used: the save files hold 500, while the preferences are set to 90.
        // With cleared at 0 and coins at 90 the progress came from the preferences.
        nlohmann::json version;
        bool hasFiles;
        int cleared, coins;
        // What the warning says the preferences hold; none for no warning.
        const char* held;
    } cases[] = {
        {"garbage", true, 3, 500, "the install version \"garbage\", which is not a version"},
        {"2.0", true, 3, 500, "the install version \"2.0\", which is not a version"},
        {"", true, 3, 500, "the install version \"\", which is not a version"},
        {"2.4.8.1", true, 3, 500, "the install version \"2.4.8.1\", which is not a version"},
        {"2.x.8", true, 3, 500, "the install version \"2.x.8\", which is not a version"},
        {209, true, 3, 500, "the install version \"209\", which is not a version"},
        {"garbage", false, 0, 90, "the install version \"garbage\", which is not a version"},
        // A bit away from this release's version, and a value that is left out for its kind.
        {"0.0.0", true, 3, 500, "the install version \"0.0.0\", whose release kept no save files"},
        {nullptr, true, 3, 500, "no install version"},
        // The installs of old releases, which never had save files of their own, and one put back on the
        // preferences on purpose.
        {"1.4.8", false, 0, 90, nullptr},
        {nullptr, false, 0, 90, nullptr},
        {"prev1.1.9", true, 0, 90, nullptr},
    };
    for (const auto& [version, hasFiles, cleared, coins, held] : cases) {
        SCOPED_TRACE(version.dump() + (hasFiles ? " with save files" : ""));
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(2); }
        install.SetPreference("UInstallVersion", version);
        install.SetPreference("ICoin", 90);
        if (!hasFiles) {
            for (const std::string file : kSaveFiles) {
                std::filesystem::remove(install.Path(file));
                std::filesystem::remove(install.Path(file + ".bak"));
            }
        }
        // A null held is replaced by an empty text, since adding a null pointer to a string is
        // undefined. The warning goes unused in those cases.
        const std::string warning =
            install.Path("preferences.json") + " holds " + (held ? held : "") + "; " +
            (hasFiles ? "the save files are there, so they are used"
                      : "there are no save files, so the preferences hold the progress");

        // The second start must choose the same storage and, where a warning is due, give it once
        // more. The first start may therefore not settle the matter by writing another version.
        for (int start = 0; start < 2; ++start) {
            PlayedGame game(install.Options());
            game.expectsFaults = true;
            EXPECT_EQ(game.Number("cleared"), cleared);
            EXPECT_EQ(game.Count(ItemId::kCoin), coins);
            if (held)
                EXPECT_EQ(std::ranges::count(game.Host().Warnings(), warning), 1);
            else
                EXPECT_THAT(game.Host().Warnings(), Each(Not(HasSubstr("install version"))));
            EXPECT_THAT(game.Host().Errors(), IsEmpty());
            // A start whose progress is 0 sends this event once, and one that finds the 3 levels
            // does not send it.
            EXPECT_EQ(std::ranges::count_if(
                          game.Sent("BUG"),
                          [](const std::string& bug) { return bug.find("Data is initialized") != bug.npos; }),
                      cleared == 0 ? 1 : 0);
        }
    }
}

TEST(SaveFiles, APreferenceOfTheWrongKindIsLeftOutAndEveryOtherKept) {
    // The last value is one more than the largest 32-bit integer, 2147483647, so it is a whole
    // number and still does not fit.
    const nlohmann::json values[] = {true, 3.5, nullptr, nlohmann::json::array(), 2147483648LL};
    for (const nlohmann::json& value : values) {
        SCOPED_TRACE(value.dump());
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(2); }
        // What a new store would draw anew, and the version of an earlier release, which a first run would
        // replace by this one's.
        install.SetPreference("DataSet", install.Preferences()["DataSet"] == "A" ? "B" : "A");
        install.SetPreference("DeviceUniqueId", "a device of its own");
        install.SetPreference("UInstallVersion", "1.9.0");
        // Taken before the key is spoiled, so that a value the key had before is asked for again
        // at the end, along with all the others.
        const nlohmann::json kept = install.Preferences();
        install.SetPreference("UIsFirstRun", value);

        PlayedGame game(install.Options());
        // The warning gives an array by its size instead of its text; the other values appear as
        // JSON writes them, such as 3.5 or null.
        const std::string quoted = value.is_array() ? "an array of 0" : value.dump();
        EXPECT_THAT(game.Host().Warnings(),
                    Contains(install.Path("preferences.json") + ": \"UIsFirstRun\" holds " + quoted +
                             ", which is neither a 32-bit integer nor a text; the key is left out"));
        EXPECT_EQ(game.Number("cleared"), 3);
        EXPECT_EQ(game.Count(ItemId::kCoin), 500);
        game.Wait(2);
        BackgroundWriter::Get().Drain();
        const nlohmann::json after = install.Preferences();
        // A key that has been lost reads as null here, so it fails the comparison under its own
        // name instead of throwing.
        for (const auto& [key, stored] : kept.items())
            EXPECT_EQ(after.value(key, nlohmann::json()), stored) << key;
    }
}

TEST(PlayLog, ALinkInItsPlaceGivesWayToANewLogAndWhatItNamesIsLeftAlone) {
    for (const bool isTargetThere : {true, false}) {
        SCOPED_TRACE(isTargetThere ? "a link to a file" : "a link to nothing");
        const Install install;
        { PlayedGame(install.Options(3, 500)).Wait(1); }
        // The target lies outside the player's folder, where a log written through the link would
        // show up as a changed or new file.
        const TemporaryFolder outside;
        const std::string target = outside.Path() + "/notes.txt", log = install.Path("flurrylog.csv");
        if (isTargetThere) std::ofstream(target) << "not the game's\n";
        // The log of the first game has to go first, as a link cannot be made under a name that is
        // taken.
        std::filesystem::remove(log);
        std::filesystem::create_symlink(target, log);

        PlayedGame game(install.Options());
        InventoryData::Gain(ItemId::kBomb, 2, "gift");
        game.Wait(1);
        BackgroundWriter::Get().Drain();
        EXPECT_THAT(
            game.Host().Warnings(),
            Contains(log + " is a link, which the log does not write through; a new log takes its place"));
        EXPECT_FALSE(std::filesystem::is_symlink(log));
        // The heading at the start shows that the log was begun anew, and "gift" that the gain
        // after the start was written to it.
        EXPECT_THAT(install.Read("flurrylog.csv"), AllOf(StartsWith("datetime,"), HasSubstr("gift")));
        // Writing through a link to nothing would have created the target, so in that case it must
        // still be missing.
        EXPECT_EQ(std::filesystem::exists(target), isTargetThere);
        EXPECT_EQ(Contents(target), isTargetThere ? "not the game's\n" : "");
    }
}

}  // namespace
