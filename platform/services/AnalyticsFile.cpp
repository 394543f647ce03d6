#include "platform/services/AnalyticsFile.h"

#include <fmt/core.h>

#include "data/analytics/RawExport.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/storage/BackgroundWriter.h"
#include "framework/native/NativeInterface.h"

namespace {

using Brindle::NativeInterface;

constexpr int kMillisecondsPerSecond = 1000;

// A JSON string with its quotes doubled for CSV. The tools that read the file count brackets and quotes and
// split at bars even inside a string, so those are written as escapes too.
std::string Quoted(std::string_view text) {
    constexpr std::string_view kEscaped = "\"\\{}()|";
    std::string quoted;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        const bool isPlain = code >= ' ' && kEscaped.find(character) == kEscaped.npos;
        quoted += isPlain ? std::string(1, character) : fmt::format("\\u{:04x}", code);
    }
    return fmt::format(R"(""{}"")", quoted);
}

std::string RowOf(std::string_view name, const EventParameters& parameters) {
    std::string members;
    for (const auto& [key, value] : parameters) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Quoted(key), Quoted(value));
    }
    const auto offset = static_cast<std::int64_t>(World::Time() * kMillisecondsPerSecond);
    return fmt::format("{},{},,,,Desktop,,{},{},{},\"{{{}}}\",,,,,,,\n",
                       World::GetDevice().UnixTime() * kMillisecondsPerSecond,
                       NativeInterface::GetBundleVersion(), NativeInterface::GetCurrentLocaleID(), name,
                       offset, members);
}

// A row that a full disk or a crash cut short would swallow the next event, so the file is cut back to the
// end of its last whole row. Gives the size that is left.
std::uint64_t DropCutRow(Files& files, const std::string& path, LogSink& log) {
    std::string text = files.Read(path).value_or("");
    if (text.empty() || text.ends_with('\n')) return text.size();
    const std::size_t end = text.rfind('\n') + 1;
    log.Write(LogLevel::Warning,
              fmt::format("{}: the last row was cut short and is dropped: {}", path, text.substr(end)));
    text.resize(end);
    files.Replace(path, text);
    return end;
}

// A link would have the rows written into whatever file it names, wherever that is.
void ReplaceLink(Files& files, const std::string& path, LogSink& log) {
    if (!files.IsLink(path)) return;
    log.Write(
        LogLevel::Warning,
        fmt::format("{} is a link, which the log does not write through; a new log takes its place", path));
    files.Remove(path);
}

}  // namespace

void AnalyticsFile::BeginTimedEvent(std::string_view name, const EventParameters& parameters) {
    const WorldSetup& setup = World::Current().Setup();
    BackgroundWriter::Get().Post([files = setup.files, log = setup.log, path = path, maxBytes = maxBytes,
                                  isWhole = isWhole, row = RowOf(name, parameters)] {
        ReplaceLink(*files, path, *log);
        const std::uint64_t size = *isWhole ? files->Size(path).value_or(0) : DropCutRow(*files, path, *log);
        const bool isFull = size > 0 && size + row.size() > maxBytes;
        if (isFull) files->Rename(path, path + ".old");
        // Until the append has ended, the row may be only partly written.
        *isWhole = false;
        files->Append(path, size == 0 || isFull ? fmt::format("{}\n{}", kRawExportHeader, row) : row);
        *isWhole = true;
    });
}
