/*
 * Gathers the current page, the open dialogs, the puzzle and the player's progress into one JSON
 * object. Describe calls one helper for the level in play and one for what lasts beyond it. No
 * result is kept between calls, so a caller can compare two of them to see whether the game has
 * moved on.
 */
#include "tools/driver/GameState.h"

#include <nlohmann/json.hpp>

#include "board/grid/BubbleGrid.h"
#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"

using Brindle::BRPageManager;
using Brindle::BRPopupManager;

namespace {

// Off the play page a default PuzzleState stands in, so the same keys are present everywhere, with
// level 0 and an empty board.
void DescribeLevel(nlohmann::json& state, const PlayPage* page) {
    const PuzzleState none;
    const PuzzleState& puzzle = page ? *page->puzzle : none;
    state["level"] = page ? page->session.LevelNumber() : 0;
    state["moves"] = puzzle.remainCount;
    state["score"] = puzzle.scoreInfo.score;
    state["stars"] = puzzle.scoreInfo.star;
    nlohmann::json& board = state["board"] = nlohmann::json::array();
    if (!page) return;
    for (const Bubble* bubble : page->puzzle->Grid().GetRemainBubbles()) {
        const BubbleData& piece = bubble->bubbleInfo;
        // Scripts read these four by position, so their order matters. The cast turns the last
        // into a plain number.
        board.push_back({piece.x, piece.y, piece.c, static_cast<int>(piece.t)});
    }
}

void DescribeProgress(nlohmann::json& state) {
    state["cleared"] = std::ranges::count_if(AppState::Get().levels, &LevelData::IsCleared);
    state["items"][ItemId::kCoin] = InventoryData::GetItemCount(ItemId::kCoin);
    for (const char* item : ItemId::kBoosters) state["items"][item] = InventoryData::GetItemCount(item);
}

}  // namespace

namespace GameState {

bool HasEnteredPage() {
    return BRPageManager::CurrentPage() && !BRPageManager::IsPlayingTransition();
}

bool IsDialogAtRest() {
    const auto* dialog = BRPopupManager::CurrentPopup();
    return dialog && !dialog->IsPlayingAnimation() && !dialog->IsClosing();
}

std::string PageName() {
    const auto* page = BRPageManager::CurrentPage();
    return page ? page->Owner().Name() : "";
}

// The cast gives null for a missing page as well as for one of another type, so a single check is
// enough.
const PlayPage* CurrentPlayPage() {
    return dynamic_cast<const PlayPage*>(BRPageManager::CurrentPage());
}

nlohmann::json Describe() {
    nlohmann::json state;
    state["page"] = PageName();
    state["dialogs"] = nlohmann::json::array();
    for (const auto* dialog : BRPopupManager::OpenedPopups())
        state["dialogs"].push_back(dialog->Owner().Name());
    DescribeLevel(state, CurrentPlayPage());
    DescribeProgress(state);
    return state;
}

}  // namespace GameState
