/*
 * Calls the play-log tools directly on small tables and compares rows, averages, cohorts and
 * errors with results worked out by hand. The export flurrylog.csv is split by way of lowdata.csv
 * into userlog.csv and itemlog.csv, from which stars, fails, cohorts and items are summed up; the
 * fixture can write a table at any of these stages, with the header it needs. Tests of failure
 * compare snapshots of the whole design folder, as a failed run may neither add nor change a file.
 * The last test closes a ToolRunner while its tool is at work.
 */
#include "editor/logs/PlayLogTools.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "data/levels/DifficultyLevelData.h"
#include "editor/ToolRunner.h"
#include "editor/logs/ExportRows.h"
#include "editor/logs/Row.h"
#include "editor/logs/Tables.h"
#include "engine/core/Random.h"
#include "framework/json/JsonHelper.h"
#include "tests/editor/support/DesignFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace PlayLogTools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// At 2024/03/01 00:00:05.
std::string RawRow(std::string_view name, std::string_view members) {
    // The doubled braces give the literal ones around the members. The members stand in a quoted
    // CSV column, so their own quotes have to come in doubled.
    return fmt::format(R"(1709251205000,2.0,,,,,,DE,{},0,"{{{}}}",,,,,,,)", name, members);
}

// The members are in another order than the columns of userlog.csv, so they must be found by name.
// RemainCount is no number here and is carried over as it is.
const std::string kPlay = R"(""ADID"":""a"",""Level"":""3"",""Star"":""2"",""InstallVersion"":""1.9"",)"
                          R"(""DataSet"":""B"",""Score"":""70"",""PlayTime"":""1.5"",""RemainCount"":""UM"",)"
                          R"(""FailCount"":""4"",""MoveCount"":""8"")";
// Firecracker comes before Bomb, unlike in the header of itemlog.csv, where 5 therefore precedes
// 6.
const std::string kItem =
    R"(""ADID"":""a"",""From"":""Store"",""ItemID"":""Bomb"",""Count"":""1"",""Coin"":""2"",)"
    R"(""Rainbow"":""3"",""LineBurster"":""4"",""Firecracker"":""6"",""Bomb"":""5"")";

std::string RetentionHeader() {
    std::string header = "Date,Cohort";
    for (int day = 1; day <= 28; ++day) header += fmt::format(",Day{}", day);
    return header;
}

// The first line that the tools expect of each table.
std::string HeaderOf(std::string_view table) {
    if (table == Tables::kRawExport.name) return std::string(kRawExportHeader);
    if (table == Tables::kUserLog.name) return std::string(Tables::kUserLog.header);
    if (table.starts_with("itemlog")) return std::string(Tables::kItemLog.header);
    if (table.starts_with("retention")) return RetentionHeader();
    return "level,class";
}

class PlayLogToolsTest : public testing::Test {
protected:
    // A catalogue of seven packages, levels 1 to 140.
    PlayLogToolsTest() {
        design.Write("Levels/Packages/packages.txt", R"({"array":[{},{},{},{},{},{},{}]})");
    }

    void Write(const std::string& table, const std::vector<std::string>& rows) {
        WriteWithHeader(table, HeaderOf(table), rows);
    }

    void WriteWithHeader(const std::string& table, const std::string& header,
                         const std::vector<std::string>& rows) {
        // Tables go in with CRLF line ends, while the tools write their own rows with LF.
        std::string text = header + "\r\n";
        for (const std::string& row : rows) text += row + "\r\n";
        design.Write("Assets/Data/" + table, text);
    }

    // Without its header.
    std::string Rows(const std::string& table) {
        const std::string text = design.Read("Assets/Data/" + table);
        // Text without a line end comes back whole, because npos + 1 is 0; a table that is empty
        // therefore gives no rows.
        return text.substr(text.find('\n') + 1);
    }

    DesignFolder design;
};

TEST(ExportRows, OnlyCommasOutsideBracketsAndQuotesSeparate) {
    // The time is found inside the first bracket and cut to whole seconds, so 5.999 gives 05. The
    // comma at the end opens a fifth, empty column, hence the last separator.
    EXPECT_EQ(CleanRawRow(R"({a:1,ms:1709251205999},{b,c},(d,(e,f)),"g,""h"",i",)"),
              R"(2024/03/01 00:00:05|{b,c}|(d,(e,f))|"g,""h"",i"|)");
}

TEST(ExportRows, AnyTextGivesARowOrARowError) {
    // Mostly characters that mean something to the splitting: quotes, brackets, separators, and a
    // byte that is not valid UTF-8.
    constexpr std::string_view kLetters = "\"\\{}(),|:_ 09\r\xff";
    Random random(1);
    for (int i = 0; i < 20000; ++i) {
        std::string line = RawRow(i % 2 ? "Level" : "Use", i % 2 ? kPlay : kItem);
        // Each edit puts one character in place of up to a few dozen. The size is asked for again
        // each time, because the line shrinks and replace throws for a position past the end.
        for (int edits = random.Range(1, 4); edits > 0; --edits)
            line.replace(random.Range(0, static_cast<int>(line.size())), random.Range(0, 30), 1,
                         random.Pick(kLetters));
        try {
            const EventRow row = SplitEvent(CleanRawRow(line));
            if (row.table != EventRow::Table::UserLog) continue;
            // Twelve commas make the thirteen columns of userlog.csv. More may come from commas in
            // the text, but a row with fewer should have been a RowError; any other exception ends
            // the test.
            ASSERT_GE(std::ranges::count(row.line, ','), 12) << line;
        } catch (const RowError&) {
        }
    }
}

TEST_F(PlayLogToolsTest, TheExportIsSplitIntoLevelPlaysAndItems) {
    // Only the first two rows count as level plays. The number in Level_57 wins over the member
    // that says 3, and TreasureHuntLevel, Level_x, BUG and the empty line are passed over without
    // an error. The Use of device b lacks most members and gets empty columns for them.
    Write("flurrylog.csv",
          {RawRow("Level", kPlay), RawRow("Level_57", kPlay), RawRow("TreasureHuntLevel", kPlay),
           RawRow("Level_x", kPlay), RawRow("Gain", kItem), "", RawRow("BUG", ""),
           RawRow("Use", R"(""ADID"":""b"")")});
    // Starts from the export alone, so the one call has to make the tables in between as well.
    MakeUserItem(design.Run(), "b");

    const std::string plays =
        "2024/03/01 00:00:05,a,1.9',2.0',DE,3,B,70,1.5,UM,2,4,8\n"
        "2024/03/01 00:00:05,a,1.9',2.0',DE,57,B,70,1.5,UM,2,4,8\n";
    EXPECT_EQ(Rows("userlog.csv"), plays);
    EXPECT_EQ(Rows("itemlog.csv"),
              "2024/03/01 00:00:05,a,Gain,Bomb,1,2,3,4,5,6,Store\n2024/03/01 00:00:05,b,Use,,,,,,,,\n");
    EXPECT_EQ(Rows("itemlog_b.csv"), "2024/03/01 00:00:05,b,Use,,,,,,,,\n");

    const auto before = design.Snapshot();
    MakeUserLevelDataAndItemData(design.Run());
    EXPECT_EQ(design.Snapshot(), before);
    EXPECT_THAT(
        design.log.Take(LogLevel::Info),
        ElementsAre("lowdata.csv Complete!!!!", "userlog.csv Complete!!!!", "itemlog.csv Complete!!!!",
                    "itemlog_b.csv", "Assets/Data/userlog.csv already exists."));

    // Only lowdata.csv is left of the split, and the plays must come out of it again without the
    // export.
    for (const std::string table : {"flurrylog.csv", "userlog.csv", "itemlog.csv"})
        design.project.files->Remove(design.project.PathOf("Assets/Data/" + table));
    MakeUserLevelDataAndItemData(design.Run());
    EXPECT_EQ(Rows("userlog.csv"), plays);
}

TEST_F(PlayLogToolsTest, DevicesAreSummedUpAndNewOnesFormCohorts) {
    // Device a is listed out of order: its times come from the earliest and latest row, but
    // version 2.0 and DE from the one listed first. It reaches level 4 in 3 plays of 1.5 + 2 + 2 =
    // 5.5. Veteran has no play of level 1, so it gets a row among the devices but joins no cohort.
    Write("userlog.csv", {
                             "2024/03/03 09:00:00,a,1.0',2.0',DE,4,A,0,1.5,0,3,0,0",
                             "2024/03/01 23:00:00,a,1.0',2.1',FR,1,A,0,2,0,3,0,0",
                             "2024/03/30 09:00:00,a,1.0',2.1',FR,Level_2,A,0,2,0,3,0,0",
                             "2024/03/01 10:00:00,b,1.0',2.0',US,1,A,0,1,0,3,0,0",
                             "2024/03/02 10:00:00,later,1.0',2.0',US,1,A,0,1,0,3,0,0",
                             "2024/03/01 10:00:00,veteran,1.0',2.0',US,3,A,0,1,0,3,0,0",
                             "2024/03/01 10:00:00,filtered,0.9',2.0',US,1,B,0,1,0,3,0,0",
                         });
    MakeUserLastLevelAndRetention(design.Run(), true, {"1.0"});

    EXPECT_THAT(Rows("userLastLevel.csv"),
                testing::StartsWith("2024/03/01 23:00:00,2024/03/30 09:00:00,a,1.0',2.0',A,DE,1,4,3,5.5\n"));
    EXPECT_THAT(Rows("userLastLevel.csv"), HasSubstr("veteran"));
    // The cohort of 03/01 is a and b. Only a returns, on 03/03, which makes 50.00 on day 2; its
    // play on 03/30 is day 29 and past the last column.
    EXPECT_THAT(Rows("retentionA.csv"),
                testing::MatchesRegex("2024/03/02,1(,0.00){28}\n2024/03/01,2,0.00,50.00(,0.00){26}\n"));
    // The only row of data set B was installed as 0.9 and filtered out, so the table is a header
    // without rows.
    EXPECT_THAT(design.Read("Assets/Data/retentionB.csv"), testing::EndsWith("Day27,Day28\n"));
}

TEST_F(PlayLogToolsTest, ARunThatFailsAddsToNoRetentionTable) {
    Write("userlog.csv", {"2024/03/01 10:00:00,a,1.0',2.0',DE,1,A,0,1,0,3,0,0"});
    Write("retentionA.csv", {"2024/02/01,1"});
    const std::string blocked = design.project.PathOf("Assets/Data/retentionB.csv.part");
    // A directory in the place of the file that retentionB.csv is first written to makes that
    // write fail. Nothing stands in the way of retentionA.csv, which must not gain its row all the
    // same.
    std::filesystem::create_directory(blocked);
    const auto before = design.Snapshot();
    EXPECT_THROW(MakeUserLastLevelAndRetention(design.Run(), true, {}), std::runtime_error);
    EXPECT_EQ(design.Snapshot(), before);

    std::filesystem::remove(blocked);
    MakeUserLastLevelAndRetention(design.Run(), true, {});
    // The row from before is kept with its own line end, and the new cohort follows it.
    EXPECT_THAT(Rows("retentionA.csv"), testing::MatchesRegex("2024/02/01,1\r\n2024/03/01,1(,0.00){28}\n"));
}

TEST_F(PlayLogToolsTest, StarsAndFailsAreAveragedInOrderOfFirstAppearance) {
    // The times are no dates, which these two tools do not mind. Level 9 has stars 3, 2 and 1, an
    // average of 2 over 3 plays.
    Write("userlog.csv", {"t,a,1',2',DE,9,A,0,0,0,3,1,0", "t,b,1',2',DE,9,B,0,0,0,2,4,0",
                          "t,a,1',3',DE,9,A,0,0,0,1,1,0", "t,a,2',4',DE,5,A,0,0,0,1,7,0"});
    MakeUserLevelStarCount(design.Run());
    EXPECT_EQ(Rows("levelStarCount.csv"), "9,2,3\n5,1,1\n");
    // Version 4 is not asked for, so level 5 drops out. Each play counts for its version and data
    // set, for its version, and for all: version 2 averages (1 + 4) / 2 = 2.5 fails, and all three
    // plays (1 + 4 + 1) / 3 = 2.
    MakeUserLevelDifficulty(design.Run(), {"2", "3"});
    EXPECT_EQ(Rows("userLevelDifficulty.csv"),
              "9,2',A,1,1\n9,2',All,2.5,2\n9,All,All,2,3\n9,2',B,4,1\n9,3',A,1,1\n9,3',All,1,1\n");
}

TEST_F(PlayLogToolsTest, TheDifficultyTableKeepsExcludedLevelsOutOfTheModes) {
    // Class 5 marks an excluded level and is stored as 0. The space before it does no harm.
    Write("difficulty.csv", {"126,4", "125, 5"});
    MakeTreasureHuntLevelDifficulty(design.Run());
    const auto rows =
        Brindle::JsonHelper::FromJson<DifficultyLevelData>(design.Read("Assets/Data/difficulty.txt"));
    EXPECT_THAT(rows.value(), ElementsAre(testing::FieldsAre(126, 4), testing::FieldsAre(125, 0)));
}

TEST_F(PlayLogToolsTest, AMalformedRowIsNamedAndLeavesNoTable) {
    const std::string play = "2024/03/01 10:00:00,a,1',2',DE,9,A,0,1,0,3,1,0";
    const auto lastLevels = [](const ToolRun& run) { MakeUserLastLevelAndRetention(run, true, {}); };
    const struct {
        std::string table, good, bad;
        ToolRunner::Tool tool;
    } cases[] = {
        {"flurrylog.csv", RawRow("Level", kPlay), "yesterday,2.0", MakeUserLevelDataAndItemData},
        {"flurrylog.csv", RawRow("Level", kPlay), "1709251205,2.0", MakeUserLevelDataAndItemData},
        {"flurrylog.csv", RawRow("Level", kPlay), RawRow("Gain", R"(""ADID"")"),
         MakeUserLevelDataAndItemData},
        {"flurrylog.csv", RawRow("Level", kPlay), RawRow("Level", R"(""ADID"":""a,b"")"),
         MakeUserLevelStarCount},
        {"flurrylog.csv", RawRow("Level", kPlay), RawRow("Gain", R"(""ADID"":""a"",""From"":""Store,2"")"),
         MakeUserLevelDataAndItemData},
        {"userlog.csv", play, "2024/03/01 10:00:00,a,1',2',DE,nine,A,0,1,0,3,1,0", MakeUserLevelStarCount},
        {"userlog.csv", play, "2024/02/30 10:00:00,a,1',2',DE,9,A,0,1,0,3,1,0", lastLevels},
        {"userlog.csv", play, "t,a,1',2',DE,9", [](const ToolRun& run) { MakeUserLevelDifficulty(run, {}); }},
        {"itemlog.csv", "t,a", "t", [](const ToolRun& run) { MakeUserItem(run, "a"); }},
        {"difficulty.csv", "1,2", "2,hard", MakeTreasureHuntLevelDifficulty},
        // A row cut short by a full disk, and the next event on the same line.
        {"flurrylog.csv", RawRow("Level", kPlay),
         RawRow("Use", kItem).substr(0, 150) + RawRow("Level", kPlay), MakeUserLevelDataAndItemData},
        {"flurrylog.csv", RawRow("Level", kPlay), RawRow("Use", kItem) + RawRow("Level", kPlay),
         MakeUserLevelDataAndItemData},
        {"userlog.csv", play, play + ",0", MakeUserLevelStarCount},
        {"itemlog.csv", "t,a", "t,a,Gain,Coin,1,2,3,4,5,6,Store,extra",
         [](const ToolRun& run) { MakeUserItem(run, "a"); }},
        {"difficulty.csv", "1,2", "2,3,4", MakeTreasureHuntLevelDifficulty},
        {"difficulty.csv", "1,2", "2,7", MakeTreasureHuntLevelDifficulty},
        {"difficulty.csv", "1,2", "2,-1", MakeTreasureHuntLevelDifficulty},
        {"difficulty.csv", "1,2", "0,3", MakeTreasureHuntLevelDifficulty},
        {"difficulty.csv", "1,2", "141,3", MakeTreasureHuntLevelDifficulty},
    };
    // Stands for a result that a failing item run must neither replace nor add to.
    Write("itemlog_a.csv", {"from an earlier run"});
    for (const auto& each : cases) {
        Write(each.table, {each.good, each.bad});
        const auto before = design.Snapshot();
        EXPECT_THAT([&] { each.tool(design.Run()); },
                    ThrowsMessage<EditorError>(HasSubstr(each.table + ", line 3: ")));
        EXPECT_EQ(design.Snapshot(), before) << each.bad;
        // Otherwise the broken table would still be there when a later case needs the tool to
        // reach another one.
        design.project.files->Remove(design.project.PathOf("Assets/Data/" + each.table));
    }
    EXPECT_THAT([&] { MakeUserLevelStarCount(design.Run()); },
                ThrowsMessage<EditorError>(HasSubstr("flurrylog.csv: the file is missing")));
    // What remains is packages.txt and the itemlog_a.csv written above.
    EXPECT_EQ(design.Snapshot().size(), 2u);
}

// Else the tools would take the first row for the header and skip it, or add to a table of another kind.
TEST_F(PlayLogToolsTest, AFileWhoseFirstRowIsNotTheHeaderIsNamedAndLeavesNoTable) {
    const std::string play = "2024/03/01 10:00:00,a,1',2',DE,9,A,0,1,0,3,1,0";
    // The cases of the export come first, while there is no userlog.csv yet that would make its
    // split unnecessary. A header that is cut short is refused like a wrong one, be it the first
    // 40 characters of the export's or a retention header without its days.
    const struct {
        std::string table, firstLine;
        ToolRunner::Tool tool;
    } cases[] = {
        {"flurrylog.csv", RawRow("Level", kPlay), MakeUserLevelDataAndItemData},
        {"flurrylog.csv", std::string(kRawExportHeader.substr(0, 40)), MakeUserLevelDataAndItemData},
        {"userlog.csv", play, MakeUserLevelStarCount},
        {"userlog.csv", std::string(Tables::kItemLog.header),
         [](const ToolRun& run) { MakeUserLevelDifficulty(run, {}); }},
        {"itemlog.csv", "t,a", [](const ToolRun& run) { MakeUserItem(run, "a"); }},
        {"itemlog_a.csv", std::string(Tables::kUserLog.header),
         [](const ToolRun& run) { MakeUserItem(run, "a"); }},
        {"retentionA.csv", "Date,Cohort",
         [](const ToolRun& run) { MakeUserLastLevelAndRetention(run, true, {}); }},
        {"difficulty.csv", "1,2", MakeTreasureHuntLevelDifficulty},
    };
    for (const auto& each : cases) {
        // The tables that the tool reads before it comes to the broken one.
        if (each.table != "flurrylog.csv") {
            Write("userlog.csv", {play});
            Write("itemlog.csv", {"t,a"});
        }
        // Has to come after the sound tables, since it overwrites one of them when that is the
        // table to be broken.
        WriteWithHeader(each.table, each.firstLine, {"1,2"});
        const auto before = design.Snapshot();
        EXPECT_THAT([&] { each.tool(design.Run()); },
                    ThrowsMessage<EditorError>(HasSubstr(each.table + ", line 1: the first row is ")));
        EXPECT_EQ(design.Snapshot(), before) << each.table << " " << each.firstLine;
        design.project.files->Remove(design.project.PathOf("Assets/Data/" + each.table));
    }
}

using ToolRunnerThreads = PlayLogToolsTest;

TEST_F(ToolRunnerThreads, AToolReportsProgressAndLeavesNothingWhenTheEditorCloses) {
    Write("flurrylog.csv", std::vector(10000, RawRow("Level", kPlay)));
    TestWorld world;
    // Declared outside the block, so that it outlives the runner whose tool sets it.
    std::promise<void> isUnderWay;
    {
        ToolRunner runner;
        runner.Start(design.project, [&](const ToolRun& run) {
            // Reports once, signals the test and then keeps reporting. The loop has no end of its
            // own, so the tool can only leave it by an exception from onProgress, and the promise,
            // which may be set just once, is not reached again.
            const auto stall = [&](float share) {
                run.onProgress(share);
                isUnderWay.set_value();
                while (true) run.onProgress(share);
            };
            MakeUserLevelDataAndItemData({run.project, run.log, stall});
        });
        // Without this wait the progress could be read before the tool has reported any.
        isUnderWay.get_future().wait();
        EXPECT_NEAR(runner.Progress(), 0.41f, 0.01f);
        // One tool at a time: the first is still in its loop, so a second is turned away.
        EXPECT_THROW(runner.Start(design.project, MakeUserLevelStarCount), EditorError);
    }
    // The runner was destroyed at the end of the block, which has to stop the tool and record that
    // as an error.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("stopped")));
    // These are packages.txt and flurrylog.csv; the stopped split has left no table.
    EXPECT_EQ(design.Snapshot().size(), 2u);
}

}  // namespace
