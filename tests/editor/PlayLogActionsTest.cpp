/*
 * Each test writes tables into a design folder, hands the words of an action to the editor
 * program, and then reads the tables and the text on stderr that come out. The inputs carry what
 * saving and joining files does to them, such as byte-order marks, quotes around all columns and a
 * header in the middle. In the case tables, an empty message stands for success; with a message,
 * the action must be refused with that text and change no file. Existing tables affect a later
 * run, so cases remove earlier results where they need a fresh start.
 */
#include <gmock/gmock.h>

#include "app/editor/EditorProgram.h"
#include "data/analytics/RawExport.h"
#include "tests/editor/support/DesignFolder.h"

// The play-log tools through the editor's command line, on tables as spreadsheets and scripts save them.
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The byte-order mark of UTF-8, which spreadsheets may put before the first column.
constexpr std::string_view kMark = "\xEF\xBB\xBF";

const std::string kUserLogHeader =
    "datetime,adid,installVersion,version,country,Level,DataSet,score,playTime,remainCount,star,failCount,"
    "moveCount";
const std::string kItemLogHeader =
    "datetime,adid,eventName,itemID,count,coin,rainbow,lineBurster,bomb,firecracker,from";

// Splits at every comma and knows nothing of quotes, so it suits only lines without a comma inside
// a column. An empty line gives one empty column.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> columns(1);
    for (const char letter : line) {
        if (letter == ',')
            columns.emplace_back();
        else
            columns.back() += letter;
    }
    return columns;
}

// As a CSV writer saves the columns: quoted where they hold a quote, or all of them, as Python's
// csv.QUOTE_ALL does.
std::string Csv(const std::vector<std::string>& columns, bool isQuotedAll) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::string column;
        for (const char letter : columns[i]) column += letter == '"' ? "\"\"" : std::string(1, letter);
        // The copy differs from the column only if a quote was doubled. A comma alone does not
        // bring quotes, so a column with a comma but no quote needs isQuotedAll.
        const bool isQuoted = isQuotedAll || column != columns[i];
        line += (i > 0 ? "," : "") + (isQuoted ? "\"" + column + "\"" : column);
    }
    return line;
}

std::string Header(bool isQuotedAll) {
    return Csv(Split(kRawExportHeader), isQuotedAll);
}

// A clear of `level` at 2024/03/01 00:00:05, as the game writes it.
std::string Play(std::string_view level, bool isQuotedAll = false) {
    // Eighteen columns, as many as the header has. Score, RemainCount and MoveCount are left out
    // of the members, which is why the expected rows of userlog.csv have three empty columns.
    return Csv(
        {"1709251205000", "2.0", "", "", "", "", "", "DE", fmt::format("Level_{}", level), "0",
         R"({"ADID":"a","PlayTime":"30","Star":"2","InstallVersion":"1.9","DataSet":"B","FailCount":"4"})",
         "", "", "", "", "", "", ""},
        isQuotedAll);
}

struct Outcome {
    bool isDone;
    std::string log;
};

class PlayLogActionsTest : public testing::Test {
protected:
    // A catalogue of levels 1 to 140.
    PlayLogActionsTest() {
        design.Write("Levels/Packages/packages.txt", R"({"array":[{},{},{},{},{},{},{}]})");
    }

    // Runs the action within the test's own process. GoogleTest allows one capture of stderr at a
    // time, so it has to end here before the next call begins another.
    Outcome Act(const std::vector<std::string>& words) {
        testing::internal::CaptureStderr();
        const bool isDone =
            EditorProgram::RunAction({design.project.folder, design.project.levelFolder}, words);
        return {isDone, testing::internal::GetCapturedStderr()};
    }

    void Write(const std::string& table, const std::string& text) {
        design.Write("Assets/Data/" + table, text);
    }
    std::string Read(const std::string& table) { return design.Read("Assets/Data/" + table); }
    void Remove(const std::string& table) {
        design.project.files->Remove(design.project.PathOf("Assets/Data/" + table));
    }

    // A refusal names what is wrong, exits 1 and leaves every file as it was.
    void ExpectRefused(const std::vector<std::string>& words, const std::string& message) {
        // Taken before the run, so that a table half made, or a split of the export left behind,
        // shows up as a difference.
        const auto before = design.Snapshot();
        const Outcome outcome = Act(words);
        EXPECT_FALSE(outcome.isDone);
        EXPECT_THAT(outcome.log, HasSubstr(message));
        EXPECT_EQ(design.Snapshot(), before);
    }

    // GoogleTest builds the fixture anew for each test, so tables pass from case to case within a
    // test but not from one test to the next.
    DesignFolder design;
};

TEST_F(PlayLogActionsTest, TheExportIsReadAsSpreadsheetsSaveItAndNamedWhereItIsNot) {
    const std::string header = Header(false);
    const std::string plays = Play("21") + "\n" + Play("22") + "\n";
    // Has no line end after the last row, so the last play must be read without one.
    const std::string quoted = Header(true) + "\r\n" + Play("21", true) + "\r\n" + Play("22", true);
    const struct {
        std::string title, text, message;
    } cases[] = {
        {"as the game writes it", header + "\n" + plays, ""},
        {"with a byte-order mark", std::string(kMark) + header + "\r\n" + plays, ""},
        {"quoted all through", quoted, ""},
        {"quoted, with a mark", std::string(kMark) + quoted, ""},
        {"a typing error",
         "datetime,appVersion,sessionDuratio" + header.substr(header.find(",carrier")) + "\n" + plays,
         "flurrylog.csv, line 1: the first row is not the header: column 3 reads \"sessionDuratio\" where "
         "the "
         "header has \"sessionDuration\""},
        {"an invisible space", "\xE2\x80\x8B" + header + "\n" + plays,
         "column 1 reads \"\\u{200B}datetime\" where"},
        {"a mark of another encoding", "\xFF\xFE" + header + "\n" + plays,
         "column 1 reads \"\\xFF\\xFEdatetime\""},
        {"a column short", header.substr(0, header.rfind(',')) + "\n" + plays,
         "it ends before column 18, \"firstSessionTimestamp\""},
        {"two exports joined", header + "\n" + Play("21") + "\n" + Header(true) + "\n" + Play("22"),
         "flurrylog.csv, line 3: the header again"},
        {"two saved exports joined", std::string(kMark) + quoted + "\r\n" + std::string(kMark) + quoted,
         "flurrylog.csv, line 4: the header again"},
        {"joined to an export of another layout", header + "\n" + Play("21") + "\n" + header + ",extra",
         "flurrylog.csv, line 3: the header again"},
        {"a NUL in a quoted column", header + "\n\"17092512\0\""s + Play("21").substr(13),
         "flurrylog.csv, line 2: \"17092512\\0\" is not a time in seconds since 1970"},
    };
    for (const auto& [title, text, message] : cases) {
        SCOPED_TRACE(title);
        // A split leaves an existing userlog.csv as it is, so the tables of the case before would
        // hide what this text gives.
        for (const std::string table : {"lowdata.csv", "userlog.csv", "itemlog.csv"}) Remove(table);
        Write("flurrylog.csv", text);
        if (!message.empty()) {
            ExpectRefused({"MakeUserLevelDataAndItemData"}, message);
            continue;
        }
        EXPECT_TRUE(Act({"MakeUserLevelDataAndItemData"}).isDone);
        EXPECT_EQ(Read("userlog.csv"), kUserLogHeader +
                                           "\n2024/03/01 00:00:05,a,1.9',2.0',DE,21,B,,30,,2,4,\n"
                                           "2024/03/01 00:00:05,a,1.9',2.0',DE,22,B,,30,,2,4,\n");
    }
}

TEST_F(PlayLogActionsTest, TheLaterTablesAreReadAsSpreadsheetsSaveThem) {
    const std::string play = "2024/03/01 10:00:00,a,1.9',2.0',DE,21,B,0,1,0,2,4,0";
    std::string withNul = Csv(Split(play), true);
    // Three places after the opening quote of "21" is just before its closing quote, so the NUL
    // ends up inside the column.
    withNul.insert(withNul.find("\"21\"") + 3, 1, '\0');
    const struct {
        std::string title, text, message;
    } cases[] = {
        {"quoted all through, with a mark",
         std::string(kMark) + Csv(Split(kUserLogHeader), true) + "\r\n" + Csv(Split(play), true) + "\r\n",
         ""},
        {"a NUL in a quoted column", kUserLogHeader + "\n" + withNul,
         "userlog.csv, line 2: \"21\\0\" in column 6 is not a whole number"},
        {"two tables joined", kUserLogHeader + "\n" + play + "\n" + kUserLogHeader + "\n" + play,
         "userlog.csv, line 3: the header again"},
    };
    for (const auto& [title, text, message] : cases) {
        SCOPED_TRACE(title);
        Write("userlog.csv", text);
        if (!message.empty()) {
            ExpectRefused({"MakeUserLevelStarCount"}, message);
            continue;
        }
        EXPECT_TRUE(Act({"MakeUserLevelStarCount"}).isDone);
        EXPECT_EQ(Read("levelStarCount.csv"), "Level,StarCount,LogCount\n21,2,1\n");
        // The refused cases that follow then start without the table, and would show it if they
        // made one.
        Remove("levelStarCount.csv");
    }
}

TEST_F(PlayLogActionsTest, AVersionThatTheLogDoesNotHoldIsRefusedWithThoseItHolds) {
    Write("userlog.csv", kUserLogHeader +
                             "\n2024/03/01 10:00:00,a,1.9',2.0.0',DE,1,A,0,1,0,3,1,0"
                             "\n2024/03/02 10:00:00,b,2.0',2.1',DE,1,B,0,1,0,3,1,0\n");
    // The difficulty action filters by the played version and the retention action by the
    // installed one, so 2.0.0, which the first row was played with, is refused as an installed
    // version. One unknown version is enough to refuse the whole list, and a space at the end
    // counts as part of the version. The table writes versions with an apostrophe after them; the
    // words and messages do without.
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"MakeUserLevelDifficulty", "2.0.O"},
         "has no row of the played version \"2.0.O\", only of \"2.0.0\", \"2.1\""},
        {{"MakeUserLevelDifficulty", "2.0.0", "2.2"}, "the played version \"2.2\", only"},
        {{"MakeUserLevelDifficulty", "2.0.0 "}, "the played version \"2.0.0 \", only"},
        {{"MakeUserLastLevelAndRetention", "true", "1.9", "2.0.0"},
         "userlog.csv has no row of the installed version \"2.0.0\", only of \"1.9\", \"2.0\""},
    };
    for (const auto& [words, message] : cases) ExpectRefused(words, message);

    EXPECT_TRUE(Act({"MakeUserLevelDifficulty", "2.0.0"}).isDone);
    // Level 1, the version, data set A, an average of 1 fail, and 1 play behind it.
    EXPECT_THAT(Read("userLevelDifficulty.csv"), HasSubstr("\n1,2.0.0',A,1,1\n"));
    EXPECT_TRUE(Act({"MakeUserLastLevelAndRetention", "true", "2.0"}).isDone);
    // The only row installed as 2.0 belongs to data set B, so the cohort of one device is in that
    // table.
    EXPECT_THAT(Read("retentionB.csv"), HasSubstr("\n2024/03/02,1,"));

    // Where the export is still to be split, the split is not left behind either.
    for (const std::string table :
         {"userlog.csv", "userLastLevel.csv", "retentionA.csv", "retentionB.csv", "userLevelDifficulty.csv"})
        Remove(table);
    Write("flurrylog.csv", Header(false) + "\n" + Play("1") + "\n");
    // The export has to be split before its installed versions are known, yet userlog.csv must not
    // stay when the version turns out to be wrong.
    ExpectRefused({"MakeUserLastLevelAndRetention", "true", "2.0"},
                  "flurrylog.csv has no row of the installed version \"2.0\", only of \"1.9\"");
    // The export does hold a play of version 2.0, but unlike the retention action this one does
    // not split it and needs userlog.csv to be there.
    ExpectRefused({"MakeUserLevelDifficulty", "2.0"}, "userlog.csv: the file is missing");
    EXPECT_TRUE(Act({"MakeUserLastLevelAndRetention", "true", "1.9"}).isDone);
    EXPECT_THAT(Read("userlog.csv"), HasSubstr("\n2024/03/01 00:00:05,a,1.9',2.0',DE,1,B,"));
    EXPECT_THAT(Read("retentionB.csv"), HasSubstr("\n2024/03/01,1,"));
}

TEST_F(PlayLogActionsTest, ATableMadeTwiceGainsNoRowThatItHolds) {
    Write("userlog.csv", kUserLogHeader +
                             "\n2024/03/01 10:00:00,a,1.9',2.0',DE,1,A,0,1,0,3,1,0"
                             "\n2024/03/02 10:00:00,b,1.9',2.0',DE,1,B,0,1,0,3,1,0\n");
    Write("itemlog.csv",
          kItemLogHeader + "\n2024/03/01 10:00:00,a,Gain,Coin,50,50,0,0,0,0,\"Daily, Bonus\"\n");
    const struct {
        std::vector<std::string> words;
        // Removed before the second run, as a designer who wants it made again would.
        std::string removed;
        std::vector<std::string> tables;
    } cases[] = {
        {{"MakeUserItem", "a"}, "", {"itemlog_a.csv"}},
        {{"MakeUserLastLevelAndRetention", "true"},
         "userLastLevel.csv",
         {"retentionA.csv", "retentionB.csv"}},
    };
    // The first run makes the tables and the second meets its own rows in them. The log must say
    // so, and the tables must come out the same to the byte.
    for (const auto& [words, removed, tables] : cases) {
        SCOPED_TRACE(words[0]);
        EXPECT_TRUE(Act(words).isDone);
        std::vector<std::string> made;
        for (const std::string& table : tables) made.push_back(Read(table));
        if (!removed.empty()) Remove(removed);
        EXPECT_THAT(Act(words).log, HasSubstr("held 1 of these rows already"));
        for (std::size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(Read(tables[i]), made[i]) << tables[i];
    }
    EXPECT_EQ(Read("itemlog_a.csv"),
              kItemLogHeader + "\n2024/03/01 10:00:00,a,Gain,Coin,50,50,0,0,0,0,\"Daily, Bonus\"\n");

    // As a spreadsheet saves it again.
    const std::string resaved =
        std::string(kMark) + Csv(Split(kItemLogHeader), true) + "\r\n" +
        R"("2024/03/01 10:00:00","a","Gain","Coin","50","50","0","0","0","0","Daily, Bonus")" + "\r\n";
    Write("itemlog_a.csv", resaved);
    EXPECT_TRUE(Act({"MakeUserItem", "a"}).isDone);
    EXPECT_EQ(Read("itemlog_a.csv"), resaved);
}

TEST_F(PlayLogActionsTest, TheDifficultyTableTakesEachLevelOnce) {
    // Class 5 becomes a df of 0 while class 4 stays 4, and the levels keep the order of the table.
    // A level listed twice is refused even though its two classes differ, since neither could be
    // preferred.
    const struct {
        std::string text, message;
    } cases[] = {
        {std::string(kMark) + "\"level\",\"class\"\r\n\"126\",\"4\"\r\n\"125\",\"5\"\r\n", ""},
        {"level,class\n126,1\n126,5\n",
         "difficulty.csv, line 3: level 126 has a class on an earlier line already"},
    };
    for (const auto& [text, message] : cases) {
        Write("difficulty.csv", text);
        if (!message.empty()) {
            ExpectRefused({"MakeTreasureHuntLevelDifficulty"}, message);
            continue;
        }
        EXPECT_TRUE(Act({"MakeTreasureHuntLevelDifficulty"}).isDone);
        EXPECT_THAT(Read("difficulty.txt"), testing::ContainsRegex("126,\\s*\"df\": 4.*125,\\s*\"df\": 0"));
        Remove("difficulty.txt");
    }
}

}  // namespace
