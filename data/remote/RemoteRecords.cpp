#include "data/remote/RemoteRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/util/JsonErrorText.h"

namespace {

using Json = nlohmann::ordered_json;

// Each record is written back out as text, which recurses; a real one is a few levels deep.
constexpr int kMaxNesting = 32;
// Enough of a record to find it on the server.
constexpr std::size_t kShownLength = 160;

std::string Shortened(std::string_view text) {
    if (text.size() <= kShownLength) return std::string(text);
    return std::string(text.substr(0, kShownLength)) + "...";
}

// Whom a record is for, whatever else it holds.
struct Addressee {
    std::string adid;

    void Describe(Brindle::JsonMembers& members) { members("adid", adid); }
};

}  // namespace

std::vector<std::string> SplitRemoteArray(std::string_view value) {
    Json array;
    try {
        array = Json::parse(value, [](int depth, Json::parse_event_t, const Json&) {
            if (depth > kMaxNesting) throw Brindle::JsonError("it is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw Brindle::JsonError(JsonErrorText(error.what()));
    }
    if (!array.is_array()) throw Brindle::JsonError("it is not a JSON array");
    std::vector<std::string> records;
    for (const Json& record : array) {
        records.push_back(record.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return records;
}

bool IsForAnotherDevice(std::string_view record, std::string_view device) {
    return Brindle::JsonHelper::RecordFromJson<Addressee>(record).adid != device;
}

void WarnOfUnreadableValue(std::string_view key, std::string_view value, std::string_view fault) {
    Log::Warning("The remote value \"{}\" is ignored, {}: {}", key, Shortened(value), fault);
}

void WarnOfSkippedRecord(std::string_view key, std::size_t index, std::string_view record,
                         std::string_view fault) {
    Log::Warning("Record {} of the remote value \"{}\" is skipped, {}: {}", index, key, Shortened(record),
                 fault);
}
