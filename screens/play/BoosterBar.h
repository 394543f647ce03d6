#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

class Item;
class PlayPage;
class UnlimitedMovesShow;
struct BoosterRow;

// The five booster buttons under the shooter: which are unlocked, what they show, and what a tap does. A
// booster that the player lacks leads to the item store.
class BoosterBar : public Component {
public:
    explicit BoosterBar(PlayPage& page) : page(page) {}

    void FitWidth(float availableWidth);
    void Subscribe();
    // Before a level is loaded: tells the puzzle which boosters it has.
    void CheckUnlockItem();
    // After a level has been loaded.
    void Reset();

    Object& ButtonOf(const BoosterRow& row) const;
    // Follows a booster's tutorial: the first time it gives the player two, and it lets them try one.
    void Introduce(const BoosterRow& row);

private:
    void OnCreate() override;
    Item& ItemOf(const BoosterRow& row) const;
    void SetItemActive();
    void OnShowItemTutorial(std::string_view id);

    void OnClick(const BoosterRow& row);
    void ArmChargedFirecracker();
    void OpenStore(const BoosterRow& row);
    void UseUnlimitedMoves();
    Routine CoAnimateUnlimitedMoves();

    PlayPage& page;
    Handle<UiRect> itemBG;
    std::vector<Handle<Item>> items;
    Handle<UnlimitedMovesShow> aniUnlimitedMoves;
};
