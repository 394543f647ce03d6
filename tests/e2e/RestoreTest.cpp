/*
 * Starts a played game against a JSON file of remote values and checks what its restore and gift
 * records do to progress, coins, dialogs, warnings and save files. Each start takes the same path:
 * the values are written, the clock is moved on, the game is restarted, and then its screen and
 * stores are read. The fixture keeps one game through a whole test, so progress and clock carry
 * over from case to case. The last test builds a game per case instead, because each case sets its
 * own opening balance.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <climits>
#include <fstream>
#include <map>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/player/ItemInfo.h"
#include "framework/native/NativeInterface.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tests/support/TemporaryFolder.h"

using namespace testing;

namespace {

// The remote values in a file, as the driver's --remote takes them; none at first.
class RemoteFile {
public:
    RemoteFile() { Write("{}"); }

    std::string Url() const { return "file://" + Path(); }
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before a caller restarts the game.
    void Write(const std::string& values) const { std::ofstream(Path(), std::ios::trunc) << values; }

private:
    std::string Path() const { return folder.Path() + "/remote.json"; }

    TemporaryFolder folder;
};

// Level and coins go in unquoted, as raw JSON, so that a case can also pass a wrong kind, such as
// the quoted text "x". Device d, 42 and 500 give {"adid":"d","lastLevel":42,"coin":500}; fmt
// writes each doubled brace as one.
std::string RestoreEntry(const std::string& device, const std::string& lastLevel, const std::string& coin) {
    return fmt::format(R"({{"adid":"{}","lastLevel":{},"coin":{}}})", device, lastLevel, coin);
}

std::string GiftEntry(const std::string& device, const std::string& number, const std::string& dueDate,
                      const std::string& amount = "1") {
    return fmt::format(
        R"({{"adid":"{}","giftNumber":"{}","dueDate":"{}","items":[{{"name":"Bomb","amount":{}}}]}})", device,
        number, dueDate, amount);
}

// The faulty entry has to stand first in its list, as the text names record 1. The warning must
// repeat the entry as it was written, order of keys included.
std::string Skipped(const char* key, const std::string& entry, const std::string& fault) {
    return fmt::format(R"(Record 1 of the remote value "{}" is skipped, {}: {})", key, entry, fault);
}

// Half a day later, so that the values are fetched anew.
void StartWith(PlayedGame& game, const RemoteFile& remote, const std::string& restore,
               const std::string& gift) {
    remote.Write(fmt::format(R"({{"restore":{},"gift":{}}})", restore, gift));
    game.Run("clock 13");
    game.Restart();
    game.Wait(1);
}

// A player who stands on level 4 of 60, and remote values that are read again at each start.
class Restore : public Test {
protected:
    // The gift's last day is the day of the first such start, unless another is given.
    void StartWith(const std::string& restore, const std::string& giftDueDate = "20260302") {
        ::StartWith(game, remote, restore, "[" + GiftEntry(adid, "1", giftDueDate) + "]");
    }
    static std::string Record(const std::string& device, int lastLevel, int coin) {
        return "[" + RestoreEntry(device, std::to_string(lastLevel), std::to_string(coin)) + "]";
    }

    // The player's progress and purse, and the good copies of both, byte for byte.
    std::map<std::string, std::string> Saves() {
        std::map<std::string, std::string> saves;
        for (const char* name :
             {"levelData.dat", "levelData.dat.bak", "inventoryData.dat", "inventoryData.dat.bak"}) {
            // A missing file reads as an empty text, so it still gets its entry and the maps of
            // two moments can be compared.
            std::ifstream file(game.Host().DataPath() + "/" + name, std::ios::binary);
            saves[name] = std::string(std::istreambuf_iterator<char>(file), {});
        }
        return saves;
    }

    // The order of these members matters: the game is built with the file's URL, and as members
    // are destroyed in reverse, the file outlives the game.
    RemoteFile remote;
    PlayedGame game{{.cleared = 3, .remoteUrl = remote.Url()}};
    const std::string adid = Brindle::NativeInterface::AdvertiserIdentifier();
};

TEST_F(Restore, FillsInTheMissingLevelsOnceAndTheGiftFollowsTheNotice) {
    // One star on a level cleared earlier: after the restore it must still be 1, while level 42,
    // which the player had not reached, gets 3.
    AppState::GetLevel(2)->SetStarCount(1);
    StartWith(Record(adid, 42, 500));
    game.Await("RestorePopup");
    EXPECT_THAT(game.Labels(),
                IsSupersetOf({HasSubstr("to level 42. It was restored.\nWe gave you 500 coins.")}));
    EXPECT_THAT(game.Labels(), Contains("43")) << "the map has moved on";
    EXPECT_THAT(game.Dialogs(), Not(Contains("GiftPopup")));
    game.Run("back");
    game.Await("GiftPopup");

    // The same record comes a second time. The balance has to stay 500, where a second payment
    // would make it 1000.
    StartWith(Record(adid, 42, 500));
    EXPECT_THAT(game.Dialogs(), Not(Contains("RestorePopup")));
    EXPECT_EQ(game.Number("cleared"), 42);
    EXPECT_EQ(game.Count(ItemId::kCoin), 500);
    EXPECT_EQ(AppState::GetLevel(2)->StarCount(), 1);
    EXPECT_EQ(AppState::GetLevel(42)->StarCount(), 3);
    EXPECT_TRUE(AppState::GetLevel(40)->IsGainReward());
    EXPECT_FALSE(AppState::GetLevel(41)->IsGainReward());
}

// The game is kept through the cases, so the clock adds up: the third start comes 26 hours after
// the first. That is why the due date 20260302, the day of the first, brings a gift in the first
// case and none in the third.
TEST_F(Restore, OneThatDoesNotApplyChangesNothing) {
    const std::tuple<std::string, const char*, bool> cases[] = {
        {Record(adid, 4, 500), "20260302", true},
        {Record("another device", 42, 500), "20260310", true},
        {"[]", "20260302", false},
        {"[]", "soon", false},
    };
    for (const auto& [restore, dueDate, offersGift] : cases) {
        StartWith(restore, dueDate);
        // The bool becomes the expected number of gift dialogs, 1 or 0.
        EXPECT_THAT(game.Dialogs(), Contains("GiftPopup").Times(offersGift)) << restore << dueDate;
        EXPECT_EQ(game.Number("cleared"), 3);
        EXPECT_EQ(game.Count(ItemId::kCoin), 0);
    }
}

// A typing mistake on the server costs the player nothing: not the levels still to play, and not the gift.
TEST_F(Restore, ARestoreThatCannotBeUsedIsSkippedWithAWarningAndTheGiftStillComes) {
    const auto alone = [](const std::string& entry, const std::string& fault) {
        return std::pair("[" + entry + "]", Skipped("restore", entry, fault));
    };
    // The levels tried lie on both sides of the range 1 to 60. The last case spoils the whole
    // value instead of a record: it is a JSON string whose text does not parse, while the file
    // around it stays valid.
    const std::pair<std::string, std::string> cases[] = {
        alone(RestoreEntry(adid, "61", "500"), "there is no level 61"),
        alone(RestoreEntry(adid, "999999", "500"), "there is no level 999999"),
        alone(RestoreEntry(adid, "0", "500"), "there is no level 0"),
        alone(RestoreEntry(adid, "30", "-500"), "it gives -500 coins"),
        {R"("[{")", R"(The remote value "restore" is ignored, [{: parse error)"},
    };
    // A start that restores nothing comes first, so that what a plain start writes is already in
    // the saves the cases are compared with.
    StartWith("[]", "20260310");
    const auto saves = Saves();
    for (const auto& [restore, warning] : cases) {
        StartWith(restore, "20260310");
        EXPECT_THAT(game.Dialogs(), ElementsAre("GiftPopup")) << restore;
        EXPECT_EQ(game.Number("cleared"), 3);
        EXPECT_EQ(game.Count(ItemId::kCoin), 0);
        // Compared inside EXPECT_TRUE, so that a failure names the case without printing the
        // files' bytes.
        EXPECT_TRUE(Saves() == saves) << "the saves have changed at " << restore;
        EXPECT_THAT(game.Host().Warnings(), Contains(StartsWith(warning)));
    }
}

TEST_F(Restore, AGiftThatCannotBeUsedIsSkippedWithAWarningAndTheOthersAreOffered) {
    // The bad entry goes first in the list. The good gift behind it is of 2, where the helper's
    // default is 1, so the label x2 shows which one is offered.
    const std::pair<std::string, std::string> cases[] = {
        {GiftEntry(adid, "8", "2026-03-10"), R"(its due date "2026-03-10" is not yyyyMMdd)"},
        {"12", "the text is not an object"},
    };
    for (const auto& [entry, fault] : cases) {
        ::StartWith(game, remote, "[]", "[" + entry + "," + GiftEntry(adid, "9", "20260310", "2") + "]");
        EXPECT_THAT(game.Dialogs(), ElementsAre("GiftPopup")) << entry;
        EXPECT_THAT(game.Labels(), Contains("x2")) << "the good gift";
        EXPECT_THAT(game.Host().Warnings(), Contains(Skipped("gift", entry, fault)));
    }
}

// Every device is sent every record, so a mistake in another device's is that device's to report.
TEST_F(Restore, AnotherDevicesRecordsThatCannotBeReadAreLeftAloneWithoutAWord) {
    ::StartWith(game, remote, "[" + RestoreEntry("another device", R"("x")", "5") + "]",
                "[" + GiftEntry("another device", "7", "20260310", R"("50")") + "," +
                    GiftEntry(adid, "9", "20260310", "2") + "]");
    EXPECT_THAT(game.Dialogs(), ElementsAre("GiftPopup"));
    EXPECT_THAT(game.Labels(), Contains("x2")) << "this device's gift";
    EXPECT_THAT(game.Host().Warnings(), Not(Contains(HasSubstr("another device"))));
}

// However the server repeats itself, one start pays one restore, the furthest, and the notice tells it.
TEST(RestoreOnce, PaysOnlyTheFurthestRestoreAndTheNoticeSaysWhatItGave) {
    // In the last case 500 coins meet a purse with room for 100, so the notice has to say 100. The
    // balance checked at the end is then INT_MAX exactly, and the sum does not overflow.
    const struct {
        std::vector<std::pair<const char*, const char*>> entries;  // Level and coins.
        int balance;
        int level;
        int coins;
    } cases[] = {
        {{{"30", "500"}, {"30", "500"}}, 0, 30, 500},  // entered twice
        {{{"20", "100"}, {"30", "200"}}, 0, 30, 200},
        {{{"30", "200"}, {"20", "100"}}, 0, 30, 200},
        {{{"999999", "900"}, {"30", "200"}}, 0, 30, 200},  // beside one that cannot be used
        {{{R"("x")", "900"}, {"30", "200"}}, 0, 30, 200},
        {{{"30", "500"}}, INT_MAX - 100, 30, 100},  // into a purse that is nearly full
    };
    for (const auto& [entries, balance, level, coins] : cases) {
        RemoteFile remote;
        PlayedGame game{{.cleared = 3, .coins = balance, .remoteUrl = remote.Url()}};
        const std::string adid = Brindle::NativeInterface::AdvertiserIdentifier();
        std::vector<std::string> restore;
        for (const auto& [lastLevel, coin] : entries) restore.push_back(RestoreEntry(adid, lastLevel, coin));
        StartWith(game, remote, fmt::format("[{}]", fmt::join(restore, ",")), "[]");
        game.Await("RestorePopup");
        EXPECT_THAT(game.Labels(),
                    Contains(EndsWith(
                        fmt::format("to level {}. It was restored.\nWe gave you {} coins.", level, coins))))
            << restore.front();
        EXPECT_EQ(game.Number("cleared"), level);
        EXPECT_EQ(game.Count(ItemId::kCoin), balance + coins);
    }
}

}  // namespace
