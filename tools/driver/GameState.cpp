#include "tools/driver/GameState.h"

#include <nlohmann/json.hpp>

#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"

using Brindle::BRPageManager;
using Brindle::BRPopupManager;

namespace GameState {

bool HasEnteredPage() {
    return BRPageManager::CurrentPage() && !BRPageManager::IsPlayingTransition();
}

nlohmann::json Describe() {
    nlohmann::json state;
    const auto* page = BRPageManager::CurrentPage();
    state["page"] = page ? page->Owner().Name() : "";
    state["dialogs"] = nlohmann::json::array();
    for (const auto* dialog : BRPopupManager::OpenedPopups())
        state["dialogs"].push_back(dialog->Owner().Name());
    return state;
}

}  // namespace GameState
