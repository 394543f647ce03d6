#include "platform/services/AnalyticsFile.h"

#include <fmt/core.h>

#include "engine/World.h"
#include "engine/services/Device.h"
#include "engine/services/Files.h"
#include "engine/storage/BackgroundWriter.h"
#include "framework/native/NativeInterface.h"

namespace {

using Brindle::NativeInterface;

constexpr const char* kHeader =
    "datetime,appVersion,sessionDuration,carrier,deviceIdentifiers,deviceModel,deviceSubModel,countryISO,"
    "eventName,eventOffset,eventParameters,userId,gender,birthYear,latitude,longitude,sessionProperties,"
    "firstSessionTimestamp\n";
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

}  // namespace

void AnalyticsFile::BeginTimedEvent(std::string_view name, const EventParameters& parameters) {
    BackgroundWriter::Get().Post([files = World::Current().Setup().files, path = path, maxBytes = maxBytes,
                                  row = RowOf(name, parameters)] {
        const std::uint64_t size = files->Size(path).value_or(0);
        const bool isFull = size > 0 && size + row.size() > maxBytes;
        if (isFull) files->Rename(path, path + ".old");
        files->Append(path, size == 0 || isFull ? kHeader + row : row);
    });
}
