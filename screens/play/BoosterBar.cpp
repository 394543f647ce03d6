/*
 * Builds a button for each row of kBoosterRows and turns a tap into an armed ball, a visit to the
 * item store or unlimited moves. The buttons in `items` keep the table's order, and rows are told
 * apart by address, so code here passes references into that table and not copies. The puzzle
 * holds the unlock flags: CheckUnlockItem writes them before a level loads, and Reset and OnClick
 * read them afterwards.
 */
#include "screens/play/BoosterBar.h"

#include <fmt/core.h>

#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/BRSound.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/hud/Item.h"
#include "puzzle/stage/StageButton.h"
#include "screens/dialogs/shop/ItemStorePopup.h"
#include "screens/dialogs/shop/RewardedInterstitialPopup.h"
#include "screens/play/BoosterRows.h"
#include "screens/play/PlayPage.h"
#include "screens/play/hud/PlayHud.h"
#include "screens/play/hud/UnlimitedMovesShow.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

// For the two constants below the search runs at compile time, so an unknown id there stops the
// build. For ids that arrive with the puzzle's events it runs in play and throws.
constexpr const BoosterRow& RowOf(std::string_view id) {
    const BoosterRow* row = std::ranges::find(kBoosterRows, id, &BoosterRow::id);
    if (row == std::end(kBoosterRows)) throw std::invalid_argument("There is no booster " + std::string(id));
    return *row;
}

constexpr const BoosterRow& kFirecracker = RowOf(ItemId::kFirecracker);
constexpr const BoosterRow& kUnlimitedMoves = RowOf(ItemId::kUnlimitedMoves);

constexpr int kTutorialGift = 2;

constexpr Vec2 kWidestBar{596, 102};
constexpr float kBarY = 57;
constexpr float kBarMargin = 8;
// Of the outer buttons' centres, from the bar's ends.
constexpr float kButtonInset = 62;

// The order of the tests matters: the editor unlocks the whole row and time attack none of it,
// whatever the level number. In a treasure hunt, a level below the unlock level still allows
// unlimited moves, provided that the player has been introduced to them; the balls get no such
// exception.
bool IsUnlocked(const BoosterRow& row, const PlaySession& session) {
    if (session.isEdit) return true;
    if (session.isTimeAttack) return false;
    if (session.LevelNumber() >= row.UnlockLevel()) return true;
    return !row.IsBall() && session.isTreasureHunt && UserData::Get(row.isIntroduced);
}

}  // namespace

void BoosterBar::OnCreate() {
    Image& bar = Image::Create(Owner(), "panel_dark", {0, kBarY}, kWidestBar);
    bar.borderScale = 2;
    itemBG = bar.GetRect();
    for (const BoosterRow& row : kBoosterRows) {
        Item& item = Item::Create(bar.Owner(), fmt::format("OnClick{}", row.id), ItemSprite(row.id), {});
        // The row may be captured by reference because it lives in the static table and outlasts
        // the button.
        item.button->onClick.Add([this, &row] { OnClick(row); });
        items.emplace_back(item);
    }
    page.puzzle->itemForm = bar.Owner();
    // The gauge takes the same path as the firecracker's button, with the same checks.
    page.puzzle->stage.gaugeButton->onClick.Add([this] { OnClick(kFirecracker); });
    aniUnlimitedMoves = Parts::Group(page.PageCanvas()->Owner(), "unlimitedMoves").Add<UnlimitedMovesShow>();
}

// Spreads the buttons evenly between two fixed insets. With 500 units available the bar is 484
// wide and the reach is 242 - 62 = 180, so five buttons stand at -180, -90, 0, 90 and 180. The
// division by `items.size() - 1` needs at least two buttons.
void BoosterBar::FitWidth(float availableWidth) {
    const float width = std::min(kWidestBar.x, availableWidth - 2 * kBarMargin);
    itemBG->SetSize({width, kWidestBar.y});
    const float reach = width / 2 - kButtonInset;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const float share = static_cast<float>(index) / (items.size() - 1);
        items[index]->Owner().SetLocalPosition({std::lerp(-reach, reach, share), 0, 0});
    }
}

// The listeners are registered under this component, which is how PlayPage::OnWillLeave takes them
// off again. The inventory's event does not belong to the puzzle and is removed there by a call of
// its own.
void BoosterBar::Subscribe() {
    PuzzleCtrl& puzzle = *page.puzzle;
    puzzle.onItemReset.Add(*this, &BoosterBar::SetItemActive);
    puzzle.onShowItemTutorial.Add(*this, &BoosterBar::OnShowItemTutorial);
    puzzle.onUseItem.Add(*this, [this](std::string_view id) { ItemOf(RowOf(id)).SetDisableArrow(); });
    InventoryData::OnChangedItem().Add(*this, [this](std::string_view, int) { SetItemActive(); });
}

void BoosterBar::CheckUnlockItem() {
    for (const BoosterRow& row : kBoosterRows) (*page.puzzle).*row.isUnlocked = IsUnlocked(row, page.session);
}

void BoosterBar::Reset() {
    itemBG->Owner().SetActive(!page.session.isTimeAttack);
    SetItemActive();
    for (Item* item : items) {
        item->SetInactiveBG(false);
        item->SetDisableArrow();
    }
}

Item& BoosterBar::ItemOf(const BoosterRow& row) const {
    // The pointer difference is the row's index in the table, so `row` must be an element of
    // kBoosterRows itself; the address of a copy would give a meaningless index.
    return *items[&row - kBoosterRows];
}

Object& BoosterBar::ButtonOf(const BoosterRow& row) const {
    return ItemOf(row).Owner();
}

void BoosterBar::SetItemActive() {
    const PuzzleCtrl& puzzle = *page.puzzle;
    for (const BoosterRow& row : kBoosterRows) {
        // A ball is free in the very level that unlocks it, except for the firecracker, whose
        // introduction relies on the gift alone. Unlimited moves are no ball and so are never
        // free.
        const bool isFree =
            row.IsBall() && &row != &kFirecracker && page.session.LevelNumber() == row.UnlockLevel();
        ItemOf(row).SetItemActive(puzzle.*row.isUnlocked, isFree, InventoryData::GetItemCount(row.id),
                                  row.UnlockLevel());
    }
    // Comes after the loop, which has just set this button from the stock. A charged firecracker
    // that is already the current ball is left out.
    if (puzzle.isUnlockFirecracker && puzzle.hasFirecrackerBubble &&
        puzzle.CurrentItemType() != kFirecracker.ball)
        ItemOf(kFirecracker).SetBooster();
}

void BoosterBar::OnShowItemTutorial(std::string_view id) {
    const BoosterRow& row = RowOf(id);
    // The flag is true for the other boosters at any level, but for the firecracker only at its
    // unlock level.
    ItemOf(row).SetArrow(&row != &kFirecracker || page.session.LevelNumber() == row.UnlockLevel());
}

void BoosterBar::Introduce(const BoosterRow& row) {
    // Read before the flag is set below, because the arming at the end still depends on the old
    // value. On a repeated tutorial the bomb is armed again without a gift, while the firecracker
    // is neither given nor armed.
    const bool isFirstTime = !UserData::Get(row.isIntroduced);
    if (isFirstTime) {
        InventoryData::Gain(row.id, kTutorialGift, "Tutorial");
        UserData::Set(row.isIntroduced, true);
    }
    // The other balls cost nothing in the level that introduces them.
    if (row.IsBall() && (isFirstTime || &row != &kFirecracker)) page.puzzle->ArmBooster(row.ball, true);
}

// The order of the checks decides what a tap means. The charged firecracker comes before the
// stock, so it works with none in the inventory, and the store opens only when neither is there. A
// ball is armed at once, whereas unlimited moves ask for confirmation first.
void BoosterBar::OnClick(const BoosterRow& row) {
    PuzzleCtrl& puzzle = *page.puzzle;
    if (!(puzzle.*row.isUnlocked) || !page.AcceptsRequests()) return;
    // Stands before the stock check, so that a tap while unlimited moves are in force does not
    // lead to the store either.
    if (!row.IsBall() && puzzle.isUnlimitedMoves) return;
    Brindle::BRSound::Play("item_select");

    if (&row == &kFirecracker && puzzle.hasFirecrackerBubble) return ArmChargedFirecracker();
    if (InventoryData::GetItemCount(row.id) <= 0) return OpenStore(row);
    if (row.IsBall()) return puzzle.ArmBooster(row.ball, true);
    page.OpenDialog("UnlimitedMovesPopup", {}, [this](const std::any& isConfirmed) {
        if (Brindle::Unbox<bool>(isConfirmed)) UseUnlimitedMoves();
    });
}

// It counts for the week's quest only when it comes out: the gauge can be tapped again, and during a swap.
void BoosterBar::ArmChargedFirecracker() {
    PuzzleCtrl& puzzle = *page.puzzle;
    if (puzzle.CurrentItemType() == kFirecracker.ball) return;
    puzzle.BallFirecracker(false);
    // BallFirecracker may leave the current ball as it was, so the result is checked before
    // anything is counted. The check at the top keeps a repeated tap from counting the same ball
    // twice.
    if (puzzle.CurrentItemType() != kFirecracker.ball) return;

    // Collect gets false as its last argument for the player's first charged firecracker and true
    // for later ones. The flag is cleared only after that.
    const bool isFirst = UserData::IsFirstFirecrackerBooster();
    WeeklyQuestManager::Collect(WeeklyQuestIndex::kBoosters, 1, !isFirst);
    if (isFirst) UserData::SetIsFirstFirecrackerBooster(false);
}

// A ball that was bought is armed straight away; bought unlimited moves need another tap. Leaving
// without buying passes on the row's coin limit, for example 200 for a bomb and 500 for unlimited
// moves.
void BoosterBar::OpenStore(const BoosterRow& row) {
    const ItemStorePopupParam param{row.kind, page.session.LevelNumber()};
    page.OpenDialog("ItemStorePopup", param, [this, &row](const std::any& isBought) {
        if (!Brindle::Unbox<bool>(isBought))
            RewardedInterstitialPopup::Offer(row.coinOfferLimit);
        else if (row.IsBall())
            page.puzzle->ArmBooster(row.ball, true);
    });
}

void BoosterBar::UseUnlimitedMoves() {
    InventoryData::Use(kUnlimitedMoves.id, 1, fmt::format("Level_{}", page.session.LevelNumber()));
    // The button stays marked for the rest of the level; Reset lifts the mark when the next one is
    // loaded.
    ItemOf(kUnlimitedMoves).SetInactiveBG(true);
    StartRoutine(CoAnimateUnlimitedMoves());
}

// The booster is paid for and not yet in force, so nothing may use a second one or end the level meanwhile.
Routine BoosterBar::CoAnimateUnlimitedMoves() {
    // The curtain makes AcceptsRequests answer false, which closes OnClick and the pause button
    // until the show has ended.
    page.HoldInput(true);
    co_await aniUnlimitedMoves->Play(page.hud->remainCount->Owner(), *page.puzzle->scoreProgress);
    page.hud->ShowUnlimitedMoves();
    page.puzzle->SetUnlimitedMoves();
    page.HoldInput(false);
}
