/*
 * Builds a booster button out of layered pictures and shows its state by switching the layers on
 * and off. `SetItemActive` chooses between the padlock, the count, the free sign and the plus, and
 * `SetBooster` overrides that choice for a waiting booster. The dark cover and the hint arrow are
 * switched independently of both. An arrow either stays or is taken down by a timer, and
 * `hidesArrow` remembers which.
 */
#include "puzzle/hud/Item.h"

#include <fmt/core.h>

#include "framework/effects/PositionUpDownAnimation.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr std::string_view kArrowTimer = "CoDisableArrow";
constexpr float kArrowTime = 1.5f;
// Aslant, since straight above the bomb it would hide the next ball.
constexpr Vec2 kArrowPlace{-48, 54};
constexpr float kArrowTilt = 42;
constexpr Vec3 kArrowBob{0, 16, 0};
constexpr Vec2 kFaceCenter{0, 4};
constexpr Vec2 kBadgePlace{32, -28};
constexpr float kIconSize = 68;
constexpr Color kLockedTint{0.42f, 0.38f, 0.58f};

}  // namespace

Item& Item::Create(Object& parent, std::string name, std::string_view icon, Vec2 position) {
    GameButton& button = GameButton::Picture(parent, {std::move(name)}, "round_dusk", position, kSize);
    auto& item = button.Owner().Add<Item>();
    // `Build` hangs its pictures on the button's face, so the button must be known first.
    item.button = button;
    item.Build(icon);
    return item;
}

void Item::Build(std::string_view icon) {
    Object& face = button->Face();
    glow = Parts::Shine(face, kFaceCenter, 132);
    item = Parts::Picture(face, icon, kFaceCenter, kIconSize);

    Image& cover = Parts::Picture(face, "circle", {}, kSize.x);
    cover.color = Theme::kNight.WithAlpha(0.6f);
    inactiveBG = cover.Owner();

    BuildBadges();
    BuildArrow();
    // The count badge is not among these, so it stands empty until `SetItemActive` decides about
    // it.
    for (Object* hidden : {glow, inactiveBG, itemLock, itemPlus, itemUnlimit, arrow})
        hidden->SetActive(false);
}

void Item::BuildBadges() {
    Object& face = button->Face();
    itemCount = Parts::Badge(face, "", kBadgePlace, 42);
    itemCountBg = itemCount->Owner().Parent();
    // As a child of the badge, this sign is seen only while the badge itself is active.
    itemUnlimit = Parts::Picture(*itemCountBg, "icon_unlimitedmoves", {0, 1}, 34).Owner();

    itemPlus = Image::Create(face, "badge_green", kBadgePlace).Owner();
    Parts::Picture(*itemPlus, "icon_plus", {0, 1}, 22);

    itemLock = Parts::Group(face, "itemLock");
    Parts::Picture(*itemLock, "padlock", {0, 10}, 44);
    unlockText = Label::Create(*itemLock, "", Theme::kCaption, {0, -26}, {kSize.x, 28});
}

void Item::BuildArrow() {
    arrow = Parts::Group(Owner(), "hint", kArrowPlace);
    arrow->SetRotation(kArrowTilt);
    Parts::Picture(*arrow, "arrow", {}, 60).Owner().Add<Brindle::PositionUpDownAnimation>(Vec3(0), kArrowBob);
}

void Item::SetItemActive(bool isUnlock, bool isUnlimit, int count, int unlockLevel) {
    // A free booster counts as owned even with a count of 0, so it never gets the plus.
    const bool isOwned = isUnlimit || count > 0;
    const bool isLocked = !isUnlock && !isUnlimit;
    glow->SetActive(false);
    item->color = isLocked ? kLockedTint : Color::White();
    itemUnlimit->SetActive(isUnlimit);
    itemCount->SetText(isUnlimit ? "" : std::to_string(count));
    // While `isUnlock` holds, exactly one of badge and plus is shown; otherwise neither is.
    itemCountBg->SetActive(isUnlock && isOwned);
    itemPlus->SetActive(isUnlock && !isOwned);
    itemLock->SetActive(isLocked);
    unlockText->SetText(fmt::format("Lv.{}", unlockLevel));
}

void Item::SetInactiveBG(bool isActive) {
    inactiveBG->SetActive(isActive);
}

void Item::SetBooster() {
    for (Object* badge : {itemLock, itemPlus, itemCountBg}) badge->SetActive(false);
    item->color = Color::White();
    glow->SetActive(true);
}

void Item::SetArrow(bool isFirst) {
    // A timer left from an earlier hint would hide the new arrow too early, or take down one that
    // is meant to stay.
    StopRoutine(kArrowTimer);
    // An arrow that stays is raised even on an item that is not live; a timed one is not.
    arrow->SetActive(isFirst || IsLive());
    hidesArrow = !isFirst;
    if (hidesArrow)
        Invoke(
            kArrowTime, [this] { SetDisableArrow(); }, kArrowTimer);
}

void Item::SetDisableArrow() {
    arrow->SetActive(false);
}

// Hiding the bar ends the arrow's timer, and must not leave the arrow up for good.
void Item::OnDisable() {
    // An arrow that is meant to stay is left active, and so is there again when the bar comes
    // back.
    if (hidesArrow) SetDisableArrow();
}
