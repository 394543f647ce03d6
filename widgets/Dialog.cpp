#include "widgets/Dialog.h"

#include "data/player/ItemInfo.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "widgets/AdjustmentPopup.h"
#include "widgets/BackKey.h"
#include "widgets/DialogAnimation.h"
#include "widgets/Interstitial.h"
#include "widgets/ItemCounterRow.h"
#include "widgets/Parts.h"
#include "widgets/RewardedVideo.h"

using Brindle::BRPopupManager;

namespace {

// The panel's middle lies halfway between the counters at the top and the ad banner at the bottom.
constexpr Vec2 kWindowPosition{0, -12};
constexpr float kRibbonInset = 50;
constexpr float kWidestRibbon = 500;

// It is laid out to span the screen, and adjusts itself to the width of a phone and to the cutout.
Object& AddHeader(Canvas& canvas) {
    constexpr float kWidth = Canvas::kReferenceSize.x;
    UiRect& header = UiRect::Create(canvas.Owner(), "header", {}, {kWidth, 0}).SetAnchor(Anchor::kTop);
    header.Owner().SetScale(canvas.Size().x / kWidth);
    header.Owner().Add<AdjustmentPopup>(header, true);
    return header.Owner();
}

}  // namespace

bool Dialog::Open(std::string_view name, std::any param, CloseCallback closeCallback) {
    if (BRPopupManager::IsOpenedPopup(name)) return false;
    BRPopupManager::Show(name, Brindle::BRPageManager::CurrentPage(), std::move(param),
                         std::move(closeCallback));
    return true;
}

void Dialog::OnCreate() {
    Canvas& canvas = PopupCanvas();
    Object& veil = Parts::Veil(Owner()).Owner();
    window = Parts::Group(Owner(), "window", kWindowPosition);
    surround = UiRect::Create(Owner(), "surround").Stretch().Owner();
    header = AddHeader(canvas);
    std::vector<Handle<CanvasGroup>> fading;
    for (Object* part : {&veil, surround.Get(), header.Get()}) fading.emplace_back(part->Add<CanvasGroup>());
    Owner().Add<DialogAnimation>(*window, std::move(fading));
    BuildLayout();
}

void Dialog::OnEnable() {
    isClickable = true;
}

void Dialog::Update() {
    if (BackKey::WasReleased() && !IsPlayingAnimation() && BRPopupManager::CurrentPopup() == this) OnEscape();
}

void Dialog::OnClickClose() {
    if (AcceptPress()) Hide();
}

void Dialog::OnClickStore() {
    if (AcceptPress()) OpenOnTop("StorePopup");
}

Object& Dialog::AddPanel(std::string_view text, Vec2 size) {
    panel = Parts::Panel(*window, {}, size);
    title =
        Parts::Ribbon(*panel, text, {0, size.y / 2 - 12}, std::min(size.x - 2 * kRibbonInset, kWidestRibbon));
    return *panel;
}

GameButton& Dialog::AddCloseButton() {
    const Vec2 corner = panel->GetRect()->Area().max - Vec2(24, 30);
    return GameButton::Round(*panel, HANDLER(OnClickClose), ButtonColor::Berry, "icon_close", corner);
}

ItemCounter& Dialog::AddCoinCounter() {
    Object& corner = UiRect::Create(*header, "coins", {118, -44}).SetAnchor(Anchor::kTopLeft).Owner();
    return ItemCounter::Create(corner, ItemId::kCoin, {});
}

ItemCounter& Dialog::AddBackedCoinCounter() {
    // Enough to cover the play screen's box of moves.
    constexpr float kBackingDepth = 136;
    ItemCounterRow::AddBacking(*header, kBackingDepth);
    ItemCounter& counter = AddCoinCounter();
    counter.Owner().GetRect()->SetAnchoredPosition({8, -20});
    return counter;
}

void Dialog::AddWallet() {
    Object& counter = AddBackedCoinCounter().FollowInventory().Owner();
    GameButton::Round(counter, HANDLER(OnClickStore), ButtonColor::Green, "icon_plus", {116, 0}, 54);
}

bool Dialog::AcceptPress() const {
    if (!IsClickable()) return false;
    PlayButtonSound();
    return true;
}

void Dialog::WatchVideo(std::function<void()> onWatched, std::function<void()> onEnded) {
    ++holds;
    RewardedVideo::Show(*this, std::move(onWatched), [this, onEnded = std::move(onEnded)] {
        --holds;
        if (onEnded) onEnded();
    });
}

void Dialog::HideAfterInterstitial(std::any result) {
    ++holds;
    AfterInterstitial(*this, [this, result = std::move(result)] {
        --holds;
        Hide(result);
    });
}

void Dialog::OpenOnTop(std::string_view name, std::any param) {
    if (Open(name, std::move(param), [this](const std::any&) { --holds; })) ++holds;
}
