/*
 * Boils the user log down to one record for each device, then writes a table of devices and, on
 * request, the retention tables of data sets A and B. MakeUserLastLevelAndRetention drives it:
 * AddPlay folds each row into its device's record, and AddCohorts groups the devices by their
 * first day. The version filter narrows the retention tables only. Publishing waits until the
 * whole log is read and the versions are checked.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "editor/logs/ExportRows.h"
#include "editor/logs/FirstSeen.h"
#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Row.h"
#include "editor/logs/TableWriter.h"
#include "editor/logs/Tables.h"

namespace PlayLogTools {
namespace {

using namespace UserLogColumn;

constexpr std::string_view kLastLevelTable = "userLastLevel.csv";
constexpr std::string_view kLastLevelHeader =
    "firstDate,lastDate,adid,installVersion,currentVersion,dataSet,country,firstLevel,lastLevel,logCount,"
    "playtime";
constexpr std::string_view kRetentionA = "retentionA.csv";
constexpr std::string_view kRetentionB = "retentionB.csv";
// Day 0 is the device's first day, so a cohort takes 29 counters, and the table shows days 1 to
// 28.
constexpr int kLastRetentionDay = 28;

struct UserLastLevel {
    DateTime firstDate, lastDate;
    std::string adid, installVersion, currentVersion, dataSet, country;
    int firstLevel = 0;
    int lastLevel = 0;
    int logCount = 0;
    float playtime = 0;
    std::set<Date> daysPlayed;
};

using Devices = FirstSeen<std::string, UserLastLevel>;

void AddPlay(Devices& devices, const Row& row) {
    const DateTime time = row.Time(kTime);
    const int level = row.Integer(kLevel, kNumberedLevel);
    const auto text = [&](int column) { return std::string(row[column]); };
    // The row's level is passed in as the first level because a start of 0 would win the std::min
    // below. Play time and count start at 0, as the row is added to them below.
    UserLastLevel& device =
        devices.Get(text(kAdid), {time, time, text(kAdid), text(kInstallVersion), text(kVersion),
                                  text(kDataSet), text(kCountry), level, level});
    // Taking the least and the greatest means that the rows need not come in order of time.
    device.firstDate = std::min(device.firstDate, time);
    device.lastDate = std::max(device.lastDate, time);
    device.firstLevel = std::min(device.firstLevel, level);
    device.lastLevel = std::max(device.lastLevel, level);
    device.playtime += row.Number(kPlayTime);
    ++device.logCount;
    device.daysPlayed.insert(time.GetDate());
    // firstDate only moves back, so a day dropped here could not count later. With the first day
    // at 10, days after 38 go; a row of day 5 then lowers the limit to 33. The days kept lie 0 to
    // 28 from the first, which lets AddCohorts use the distance as an array index.
    device.daysPlayed.erase(device.daysPlayed.upper_bound(device.firstDate.GetDate() + kLastRetentionDay),
                            device.daysPlayed.end());
}

// The fields must keep the order of kLastLevelHeader.
std::string LineOf(const UserLastLevel& device) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{}", FormatTime(device.firstDate),
                       FormatTime(device.lastDate), device.adid, device.installVersion, device.currentVersion,
                       device.dataSet, device.country, device.firstLevel, device.lastLevel, device.logCount,
                       device.playtime);
}

std::string RetentionHeader() {
    std::string header = "Date,Cohort";
    for (int day = 1; day <= kLastRetentionDay; ++day) header += fmt::format(",Day{}", day);
    return header;
}

// To two decimals, with halves going up.
double Percentage(int part, int whole) {
    // 10000.0 makes this a division of doubles: 1 of 3 gives 3333.33, rounded to 3333, and so
    // 33.33. `whole` must not be 0.
    return std::round(10000.0 * part / whole) / 100;
}

// Only devices that were seen from their first level on are new players.
void AddCohorts(TableWriter& table, const Devices& devices, std::string_view dataSet,
                const Versions& filter) {
    // The newest cohort comes first. The counters of a new entry start at zero, since operator[]
    // value-initialises the array.
    std::map<Date, std::array<int, kLastRetentionDay + 1>, std::greater<>> cohorts;
    for (const UserLastLevel& device : devices.Records()) {
        if (device.dataSet != dataSet || device.firstLevel != 1 || !Passes(filter, device.installVersion))
            continue;
        const Date start = device.firstDate.GetDate();
        // A device's first day is among its daysPlayed, so players[0] counts the whole cohort and
        // is at least 1 when it serves as the divisor. If 3 of 4 devices play again the next day,
        // Day1 is 75.00.
        for (const Date day : device.daysPlayed) ++cohorts[start][day - start];
    }
    for (const auto& [start, players] : cohorts) {
        std::string line = fmt::format("{},{}", FormatDate(start), players[0]);
        for (int day = 1; day <= kLastRetentionDay; ++day)
            line += fmt::format(",{:.2f}", Percentage(players[day], players[0]));
        table.Add(line);
    }
}

}  // namespace

void MakeUserLastLevelAndRetention(const ToolRun& run, bool isMakeRetention, const Versions& installVersion) {
    // Goes by the table of devices alone, whatever isMakeRetention asks for.
    if (Tables::IsAlreadyMade(run, kLastLevelTable)) return;
    // Where the export is split first, a mistyped version must leave none of its tables behind either.
    VersionCheck installed(isMakeRetention ? installVersion : Versions{}, kInstallVersion, "installed");
    MakeIfMissing(run, Tables::kUserLog.name, &installed);
    Devices devices;
    Tables::ForEachLine(run, Tables::kUserLog, [&](std::string_view line) {
        const Row row(line, Tables::kUserLog);
        installed.Take(row);
        AddPlay(devices, row);
    });
    // Has to follow the last row, when the check has taken in the whole log, and to come before
    // the tables are published.
    installed.Require(run, Tables::kUserLog.name);

    TableWriter table(run.project, kLastLevelTable, kLastLevelHeader);
    for (const UserLastLevel& device : devices.Records()) table.Add(LineOf(device));
    if (!isMakeRetention) {
        TableWriter::Publish({&table});
        return Tables::SayComplete(run, kLastLevelTable);
    }

    // The retention tables are added to, so a run that fails must add to neither, or the next would count its
    // cohorts twice.
    TableWriter retentionA(run.project, kRetentionA, RetentionHeader());
    TableWriter retentionB(run.project, kRetentionB, RetentionHeader());
    AddCohorts(retentionA, devices, "A", installVersion);
    AddCohorts(retentionB, devices, "B", installVersion);
    // The table of devices last, because the next run takes it as the sign that all is done.
    TableWriter::Publish({&retentionA, &retentionB, &table});
    SayHeldRows(run, kRetentionA, retentionA);
    SayHeldRows(run, kRetentionB, retentionB);
    for (const std::string_view name : {kRetentionA, kRetentionB, kLastLevelTable})
        Tables::SayComplete(run, name);
}

}  // namespace PlayLogTools
