#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>

#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Tables.h"
#include "platform/system/DataFolder.h"

namespace {

constexpr int kRowsPerWrite = 1000;

class NoLog : public LogSink {
    void Write(LogLevel, std::string_view) override {}
};

// As the game writes them: a level play for each two item changes, from many devices.
std::string ExportRow(int index) {
    const std::string head = fmt::format("{}000,2.0.0,,,,Desktop,,US", 1'772'445'600 + index);
    const std::string adid =
        fmt::format(R"(""ADID"":""3f2c8a1e-77b0-4c55-9d21-{:012}_k3j9x0q2ab"")", index / 50);
    if (index % 3 == 0)
        return fmt::format(
            R"({},Level,91250,"{{""RemainCount"":""7"",""MoveCount"":""23"",""Score"":""18420"",)"
            R"(""Star"":""3"",""FailCount"":""1"",""PlayTime"":""84.51667"",{},""Level"":""{}"",)"
            R"(""DataSet"":""A"",""InstallVersion"":""2.0.0""}}",,,,,,,)",
            head, adid, index % 2000 + 1);
    return fmt::format(R"({},{},91250,"{{{},""From"":""Clear_20"",""ItemID"":""Coin"",""Count"":""100"",)"
                       R"(""Coin"":""1250"",""Rainbow"":""3"",""LineBurster"":""2"",""Firecracker"":""0"",)"
                       R"(""Bomb"":""5"",""UnlimitedMoves"":""1""}}",,,,,,,)",
                       head, index % 3 == 1 ? "Gain" : "Use", adid);
}

void WriteExport(const Project& project, int rowCount) {
    std::string rows = fmt::format("{}\n", kRawExportHeader);
    for (int index = 1; index <= rowCount; ++index) {
        rows += ExportRow(index) + '\n';
        if (index % kRowsPerWrite != 0 && index != rowCount) continue;
        project.files->Append(Tables::PathOf(project, Tables::kRawExport.name), rows);
        rows.clear();
    }
}

double HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// From the raw export to "userlog.csv" and "itemlog.csv" on the disk. A million rows should take under ten
// seconds, and `heap_growth` should be the same for every number of rows.
void SplitPlayLog(benchmark::State& state) {
    const DataFolder folder("");
    const Project project{folder.Path()};
    WriteExport(project, static_cast<int>(state.range()));

    NoLog log;
    const double before = HeapBytes();
    double most = before;
    for (auto _ : state)
        PlayLogTools::MakeUserLevelDataAndItemData(
            {project, log, [&](float) { most = std::max(most, HeapBytes()); }});
    state.SetItemsProcessed(state.range());
    state.counters["heap_growth"] = most - before;
}

// Once only: a second run would find its tables made.
BENCHMARK(SplitPlayLog)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
