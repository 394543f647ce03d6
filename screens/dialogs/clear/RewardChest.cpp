/*
 * Shows a chest that drops in, rattles, springs open and lifts its items into a row above it.
 * OnCreate builds all item slots and registers the opening with the animator; Open fills the slots
 * and switches the object on. PoseOpening then works out each pose from the time alone, with
 * isOpen as its only memory between calls.
 */
#include "screens/dialogs/clear/RewardChest.h"

#include <fmt/core.h>

#include <utility>

#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kChestPosition{0, 0};
constexpr float kItemHeight = 240;
constexpr float kItemSpacing = 220;

// The moments of the opening, as shares of its length.
constexpr float kLanded = 0.2f;
constexpr float kSprung = 0.5f;
constexpr float kRisen = 0.85f;

float Between(float t, float from, float to) {
    // Turns a stretch of the opening into its own run from 0 to 1, held at the ends: 0.35 between
    // 0.2 and 0.5 gives 0.5.
    return std::clamp((t - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

RewardChest& RewardChest::Create(Object& parent) {
    Object& object = UiRect::Create(parent, "rewardbox").Stretch().Owner();
    object.SetActive(false);
    return object.Add<RewardChest>();
}

void RewardChest::OnCreate() {
    Parts::Veil(Owner()).color = Theme::kDusk;
    // Thin gold straight on the dark would look olive.
    Parts::Picture(Owner(), "glow", kChestPosition + Vec2(0, 60), 1200).color = Theme::kBerry;
    shine = Parts::Shine(Owner(), kChestPosition + Vec2(0, 60), 600);
    chest = Parts::Picture(Owner(), "chest_wood_closed", kChestPosition, 250);
    sparkles = Parts::Sparkles(Owner(), kChestPosition, 260);
    for (ItemSlot& slot : slots) {
        slot.object = Parts::Group(Owner(), "item");
        slot.icon = Parts::Picture(*slot.object, "item_coin", {0, 16}, 130);
        slot.amount = Label::Create(*slot.object, {}, Theme::kLight.Sized(54), {0, -78}, {200, 64});
    }
    // ClearPopup waits for the same kOpenTime before it shows its claim buttons, so a change here
    // moves both.
    Owner().Add<Animator>().AddState("open", kOpenTime, [this](float t) { PoseOpening(t); });
}

void RewardChest::Open(std::string_view chestGrade, std::span<const ItemInfo> items) {
    grade = chestGrade;
    // Items beyond the number of slots are not shown.
    itemCount = static_cast<int>(std::min(items.size(), slots.size()));
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i].object->SetActive(i < itemCount);
        if (i >= itemCount) continue;
        slots[i].icon->SetSprite(ItemSprite(items[i].name));
        SetAmount(i, items[i].amount);
    }
    Owner().SetActive(true);
}

void RewardChest::SetAmount(int index, int amount) {
    slots.at(index).amount->SetText(fmt::format("x{}", amount));
}

void RewardChest::PoseOpening(float t) {
    constexpr float kRattleDegrees = 7;
    constexpr float kRattleRadians = 6 * 3.14159265f;
    const bool sprung = t >= kSprung;
    // The exchange stores the new state and returns the old one, so the sparkles play only on the
    // call that passes kSprung. A new opening starts below it and so arms them again.
    if (!std::exchange(isOpen, sprung) && sprung) sparkles->Play();
    chest->SetSprite(fmt::format("chest_{}_{}", grade, sprung ? "open" : "closed"));
    chest->Owner().SetScale(Evaluate(Ease::OutBack, Between(t, 0, kLanded)));
    // Three full swings that end on a whole turn of the sine, so the chest is upright when it
    // springs open.
    chest->Owner().SetRotation(kRattleDegrees * std::sin(kRattleRadians * Between(t, kLanded, kSprung)));

    const float risen = Evaluate(Ease::OutBack, Between(t, kSprung, kRisen));
    shine->SetScale(risen);
    for (int i = 0; i < itemCount; ++i) {
        // Centres the row for any number of items: two rest at -110 and 110, three at -220, 0 and
        // 220.
        const Vec2 rest{kItemSpacing * (static_cast<float>(2 * i + 1 - itemCount) / 2), kItemHeight};
        slots[i].object->GetRect()->SetAnchoredPosition(Lerp(kChestPosition, rest, risen));
        slots[i].object->SetScale(risen);
    }
}
