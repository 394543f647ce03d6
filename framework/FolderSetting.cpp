/*
 * Reads one folder name from a JSON asset, with a fallback for whatever leaves it empty.
 */
#include "framework/FolderSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/json/JsonHelper.h"

namespace Brindle {
namespace {

struct Setting {
    std::string folder;

    void Describe(JsonMembers& members) { members("folder", folder); }
};

}  // namespace

std::string ReadFolderSetting(std::string_view settingName, std::string_view fallback) {
    const std::string file = fmt::format("{}.json", settingName);
    // Starts with an empty folder, which a missing asset leaves as it is and the last line turns
    // into the fallback.
    Setting setting;
    Log::Guard(file, [&] {
        if (const auto text = Resources::ReadText(file)) setting = JsonHelper::RecordFromJson<Setting>(*text);
    });
    return setting.folder.empty() ? std::string(fallback) : setting.folder;
}

}  // namespace Brindle
