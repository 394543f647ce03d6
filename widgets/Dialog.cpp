/*
 * Builds the frame that dialogs share and decides when their presses count. OnCreate makes the
 * layers, hands those that fade to DialogAnimation and only then calls BuildLayout, whose helpers
 * need the window, header and strips. Press handlers go through AcceptPress, which refuses while
 * the dialog is closing, isClickable is false or holds is above zero. A video, an interstitial or
 * a dialog on top raises holds, and its callback lowers it again.
 */
#include "widgets/Dialog.h"

#include "data/player/ItemInfo.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "widgets/AdjustmentPopup.h"
#include "widgets/BackKey.h"
#include "widgets/CounterStrip.h"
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

// How deep the strips reach at the least: under a row of counters, and under the coin counter alone, which
// stands in the middle of its own.
constexpr float kRowStripDepth = ItemCounterRow::kHeight + 16;
constexpr float kCoinStripDepth = 136;

// It is laid out to span the screen, and adjusts itself to the width of a phone and to the cutout.
Object& AddHeader(Canvas& canvas, std::string name) {
    constexpr float kWidth = Canvas::kReferenceSize.x;
    UiRect& header = UiRect::Create(canvas.Owner(), std::move(name), {}, {kWidth, 0}).SetAnchor(Anchor::kTop);
    // AdjustmentPopup multiplies this scale when it starts, so it has to be set by then.
    header.Owner().SetScale(canvas.Size().x / kWidth);
    header.Owner().Add<AdjustmentPopup>(header, true);
    return header.Owner();
}

}  // namespace

bool Dialog::Open(std::string_view name, std::any param, CloseCallback closeCallback) {
    // When the dialog is open already, the new param and callback are dropped and the callback
    // never runs.
    if (BRPopupManager::IsOpenedPopup(name)) return false;
    BRPopupManager::Show(name, Brindle::BRPageManager::CurrentPage(), std::move(param),
                         std::move(closeCallback));
    return true;
}

void Dialog::OnCreate() {
    Canvas& canvas = PopupCanvas();
    Object& veil = Parts::Veil(Owner()).Owner();
    // The order of creation is the order of drawing: strips made after the window would cover it.
    strips = AddHeader(canvas, "strips");
    window = Parts::Group(Owner(), "window", kWindowPosition);
    surround = UiRect::Create(Owner(), "surround").Stretch().Owner();
    header = AddHeader(canvas, "header");
    std::vector<Handle<CanvasGroup>> fading;
    for (Object* part : {&veil, strips.Get(), surround.Get(), header.Get()})
        fading.emplace_back(part->Add<CanvasGroup>());
    Owner().Add<DialogAnimation>(*window, std::move(fading));
    BuildLayout();
}

void Dialog::OnEnable() {
    // Leaves holds alone, since whatever raised it also lowers it.
    isClickable = true;
}

void Dialog::Update() {
    // OnEscape is called even while presses are held; the default one still refuses them through
    // AcceptPress.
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
    // A panel 480 wide gets a ribbon of 480 - 100 = 380; from 600 on it stays at 500.
    title =
        Parts::Ribbon(*panel, text, {0, size.y / 2 - 12}, std::min(size.x - 2 * kRibbonInset, kWidestRibbon));
    return *panel;
}

GameButton& Dialog::AddCloseButton() {
    // AddPanel must come first, since the corner is taken from its panel.
    const Vec2 corner = panel->GetRect()->Area().max - Vec2(24, 30);
    return GameButton::Round(*panel, HANDLER(OnClickClose), ButtonColor::Berry, "icon_close", corner);
}

ItemCounter& Dialog::AddCoinCounter() {
    constexpr Vec2 kPlace{126, -64};
    ItemCounter& counter = ItemCounter::Create(*header, ItemId::kCoin, kPlace);
    counter.Owner().GetRect()->SetAnchor(Anchor::kTopLeft);
    CounterStrip::Add(counter.Owner(), *strips, kCoinStripDepth);
    return counter;
}

ItemCounterRow& Dialog::AddCounterRow() {
    ItemCounterRow& row = ItemCounterRow::Create(*header);
    CounterStrip::Add(row.Owner(), *strips, kRowStripDepth);
    return row;
}

void Dialog::AddWallet() {
    Object& counter = AddCoinCounter().FollowInventory().Owner();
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
        // Released before onEnded runs, so that onEnded can already open or close something by way
        // of AcceptPress, unless another hold remains.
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
    // The hold is raised only if Open succeeds. Otherwise the callback that lowers it would never
    // run, and the dialog would ignore presses for good.
    if (Open(name, std::move(param), [this](const std::any&) { --holds; })) ++holds;
}
