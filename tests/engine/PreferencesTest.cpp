/*
 * Checks that preferences outlive a restart, a failed write and a damaged file, and that the JSON
 * parser keeps what it can and refuses the rest. The fixture's tests change values through the
 * static Preferences calls, make TestWorld restart or fail its writes, and then compare the
 * values, the file's text and the reported errors. Writing goes through BackgroundWriter, so the
 * file is drained before it is read. The parser is tested directly on strings, without a world.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/PreferenceFile.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::string kFile = "/data/preferences.json";

class PreferencesThreads : public testing::Test {
protected:
    // Drains first, as a queued write could otherwise be missing from the text. A missing file
    // reads as an empty string.
    std::string OnDisk() {
        BackgroundWriter::Get().Drain();
        return world.files->Read(kFile).value_or("");
    }

    void SaveCoinsAndRestart(int coins) {
        Preferences::SetInt("coins", coins);
        world.Restart();
    }

    TestWorld world;
};

TEST_F(PreferencesThreads, ValuesKeepTheirKindOverARestart) {
    // Quotes, a line break and Korean letters would be spoilt by a missing escape or a wrong
    // encoding.
    const std::string text = "\"quoted\"\n한글";
    Preferences::SetInt("number", INT_MIN);
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "12");
    // A lone 0xff byte is not valid UTF-8. Nothing is expected of this value, but it must not keep
    // the others from being saved.
    Preferences::SetString("not UTF-8", "\xff");
    Preferences::SetInt("deleted", 1);
    world.Restart();
    // Deleted after a restart, so the key has already been stored and its removal has to be stored
    // as well.
    Preferences::DeleteKey("deleted");
    world.Restart();

    EXPECT_EQ(Preferences::GetInt("number"), INT_MIN);
    EXPECT_EQ(Preferences::GetString("text"), text);
    // A value of the other kind counts as absent: the text "12" is not converted, and the fallback
    // comes back.
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetString("number", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("deleted"));

    Preferences::DeleteAll();
    world.Restart();
    EXPECT_FALSE(Preferences::HasKey("number"));
}

TEST_F(PreferencesThreads, AChangeReachesTheDiskWithinASecondEvenWhileMoreFollow) {
    Preferences::SetInt("first", 1);
    // Save is not called and each frame brings a new change, so a delay that began again with each
    // change would not write in time.
    for (int frame = 0; frame < 60; ++frame) {
        Preferences::SetInt("frame", frame);
        world.Frames();
    }
    EXPECT_THAT(OnDisk(), HasSubstr("first"));
}

TEST_F(PreferencesThreads, TheLastOfManyQuickSavesWins) {
    for (int coins = 1; coins <= 500; ++coins) {
        Preferences::SetInt("coins", coins);
        Preferences::Save();
    }
    EXPECT_THAT(OnDisk(), HasSubstr("500"));
}

TEST_F(PreferencesThreads, EachUnreadableFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    SaveCoinsAndRestart(1);
    // Round 2 expects 2 from the copy, so the copy has to follow the save that ended round 1.
    for (const int coins : {1, 2}) {
        world.files->Replace(kFile, "damage " + std::to_string(coins));
        EXPECT_EQ(Preferences::GetInt("coins"), coins);
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(kFile)));
        // Nothing has been written since, so now the copy is all that there is.
        world.Restart();
        EXPECT_EQ(Preferences::GetInt("coins"), coins);
        SaveCoinsAndRestart(coins + 1);
    }
    EXPECT_EQ(world.files->Read(kFile + ".unreadable"), "damage 1");
    // The first name is taken by then, so the second file gets a number and neither replaces the
    // other.
    EXPECT_EQ(world.files->Read(kFile + ".unreadable-2"), "damage 2");
}

TEST_F(PreferencesThreads, AnUnreadableFileThatCannotBeMovedIsNotOverwritten) {
    world.files->Replace(kFile, "damage");
    world.files->SetFailWrites(true);
    Preferences::SetInt("coins", 1);
    // Writes work again before the save, so what spares the file is not the failure but the rule
    // that an unreadable file still in place is left alone.
    world.files->SetFailWrites(false);
    Preferences::Save();
    EXPECT_EQ(OnDisk(), "damage");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("unreadable"), HasSubstr("Cannot write")));
}

TEST_F(PreferencesThreads, AFailedSaveLosesNothingAndIsMadeGoodAtQuit) {
    SaveCoinsAndRestart(11);
    world.files->SetFailWrites(true);
    Preferences::SetInt("coins", 22);
    Preferences::Save();
    EXPECT_THAT(OnDisk(), HasSubstr("11"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(kFile)));

    world.files->SetFailWrites(false);
    // The value is not set again, so the restart itself has to write the 22 that was kept in
    // memory.
    world.Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 22);
}

TEST(PreferenceFile, RefusesAllButAnObjectAndLeavesOutEachValueThatIsNeitherAnIntegerNorAText) {
    const std::string good = R"({"a":12,"b":"text"})";
    // 1e400 is too large for a double and spoils the whole text, whereas 1.5 further down costs
    // just its own entry.
    std::vector<std::string> texts = {"[]", "12", R"("text")", R"({"a":1e400})"};
    // Adds each proper prefix, from the empty text to the one that lacks just the last brace.
    for (std::size_t length = 0; length < good.size(); ++length) texts.push_back(good.substr(0, length));
    for (const std::string& text : texts)
        EXPECT_THROW(PreferenceFile::Parse(text), std::runtime_error) << text.substr(0, 40);
    // As a hand may leave it.
    try {
        PreferenceFile::Parse("{\"a\":12,\n}");
        ADD_FAILURE() << "a trailing comma was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), StartsWith("parse error at line 2, column 1: syntax error"));
    }

    // Code that recurses once per bracket pair could exhaust the stack at this depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each pair is a JSON value and how the message quotes it. Two integers lie one beyond either
    // end of a 32-bit int, and the third is 2^64 - 1, which would turn into -1 if it were cut to
    // 32 bits. Arrays and objects are told by their size, so the deep one is "an array of 1".
    const std::pair<std::string, std::string> strays[] = {{"1.5", "1.5"},
                                                          {"2147483648", "2147483648"},
                                                          {"-2147483649", "-2147483649"},
                                                          {"18446744073709551615", "18446744073709551615"},
                                                          {"true", "true"},
                                                          {"null", "null"},
                                                          {"[]", "an array of 0"},
                                                          {R"({"c":1})", "an object of 1"},
                                                          {deep, "an array of 1"}};
    for (const auto& [stray, quoted] : strays) {
        std::vector<std::string> leftOut;
        // The stray stands between two good entries, so reading has to go on after it.
        const std::string text = R"({"a":12,"stray":)" + stray + R"(,"b":"text"})";
        EXPECT_EQ(PreferenceFile::Parse(text, &leftOut), (PreferenceFile::Values{{"a", 12}, {"b", "text"}}));
        EXPECT_THAT(leftOut, ElementsAre(R"("stray" holds )" + quoted +
                                         ", which is neither a 32-bit integer nor a text"));
    }
}

}  // namespace
