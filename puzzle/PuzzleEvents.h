#pragma once

#include <string_view>

#include "engine/core/Event.h"

struct ScoreInfo;

// All that a level tells its host. A listener may restart or abandon the level from `onPuzzleClear` and
// `onPuzzleFail`; the score record is only valid until then.
struct PuzzleEvents {
    // The board has slid into place.
    Event<> onPuzzleReady;
    // The clear animation starts, launches a ball (with the number still to come), and has ended.
    Event<> onClearAnimation;
    Event<int> onClearRemainCount;
    Event<const ScoreInfo&> onPuzzleClear;
    Event<const ScoreInfo&> onPuzzleFail;

    // These two always come together, with the moves left.
    Event<int> onRemainCount;
    Event<int> onMoveLeft;
    // What plus and minus bubbles have changed, just before those two.
    Event<int> onRemainPlusMinusEffect;
    // The seconds left, in every frame in which the clock runs.
    Event<float> onTimer;
    // Once a turn, with the number of bubbles that fall.
    Event<int> onPraise;

    Event<int> onShowTutorial;
    // With the item id of the booster to point at, and of the one that was shot.
    Event<std::string_view> onShowItemTutorial;
    Event<std::string_view> onUseItem;
    // The booster buttons may need redrawing.
    Event<> onItemReset;
    // The gauge has filled.
    Event<> onBoosterFirecracker;

    // Takes the owner's listeners off every event.
    void RemoveListeners(const Component& owner) {
        const auto removeFrom = [&](auto&... events) { (events.Remove(owner), ...); };
        removeFrom(onPuzzleReady, onClearAnimation, onClearRemainCount, onPuzzleClear, onPuzzleFail,
                   onRemainCount, onMoveLeft, onRemainPlusMinusEffect, onTimer, onPraise, onShowTutorial,
                   onShowItemTutorial, onUseItem, onItemReset, onBoosterFirecracker);
    }
};
