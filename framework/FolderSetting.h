#pragma once

#include <string>
#include <string_view>

namespace Brindle {

// Where a service finds its resources: the "folder" of the asset `settingName`.json, or `fallback` when no
// such asset ships or it cannot be read.
std::string ReadFolderSetting(std::string_view settingName, std::string_view fallback);

}  // namespace Brindle
