/*
 * Shows the count of one item and brings rewards to it. Enabling the pill reads the inventory;
 * Show and CountTo then replace the number without changing what the player has. FlyIn waits,
 * starts FlyCopy, plays the sound on landing and starts the count, while FlyCopy itself only moves
 * the copy and bumps the icon.
 */
#include "widgets/ItemCounter.h"

#include "data/player/InventoryData.h"
#include "engine/ui/Canvas.h"
#include "framework/BRSound.h"
#include "framework/TextMeshEx.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

using Brindle::TextMeshEx;

namespace {

constexpr float kFollowDelay = 0.7f;
constexpr float kLandingPause = 0.1f;
constexpr float kCopySize = 84;
// A pill narrower than this gets the small icon and type.
constexpr float kRoomyWidth = 170;

}  // namespace

ItemCounter& ItemCounter::Create(Object& parent, std::string item, Vec2 position, float width) {
    const bool roomy = width >= kRoomyWidth;
    const float iconSize = roomy ? 60 : 46;
    Object& pill = Image::Create(parent, "panel_dark", position, {width, roomy ? 50 : 44}).Owner();
    pill.SetName(item + "Counter");
    // Kept inactive until its parts exist, because OnEnable writes to the label.
    pill.SetActive(false);
    auto& counter = pill.Add<ItemCounter>(std::move(item));
    counter.icon = Parts::Picture(pill, ItemSprite(counter.item), {(iconSize - width) / 2 - 4, 0}, iconSize);
    // At a width of 190 the icon is 60 wide with its centre at -69, so it ends at -39. The label
    // is 126 wide around 24 and starts exactly there.
    counter.label = Label::Create(pill, "0", Theme::kLight.Sized(roomy ? 30 : 25), {iconSize / 2 - 6, 0},
                                  {width - iconSize - 4, 40});
    pill.SetActive(true);
    return counter;
}

void ItemCounter::Refresh() {
    Show(InventoryData::GetItemCount(item));
}

void ItemCounter::Show(int count) {
    label->SetText(TextMeshEx::FormatNumber(count));
}

void ItemCounter::CountTo(int total) {
    TextMeshEx::IncreaseNumberWithAnimation(*label, total, kCountTime);
}

ItemCounter& ItemCounter::FollowInventory() {
    InventoryData::OnChangedItem().Add(*this, [this](const auto&, int) { OnChangedItem(); });
    return *this;
}

void ItemCounter::OnChangedItem() {
    // The total is read at the change, not after the delay. A hidden counter needs no count, since
    // it refreshes when shown.
    if (IsLive()) Invoke(kFollowDelay, [this, total = InventoryData::GetItemCount(item)] { CountTo(total); });
}

Routine ItemCounter::FlyIn(Handle<Object> from, int total, RewardFlight flight) {
    co_await Seconds(flight.delay);
    // `from` is used only now, so it must outlast the delay.
    FlyCopy(*from, flight.duration);
    co_await Seconds(flight.duration);
    if (!flight.sound.empty()) Brindle::BRSound::Play(flight.sound);
    co_await Seconds(kLandingPause);
    CountTo(total);
}

// The copy hangs last under the canvas so that it passes over everything. Its tween outlives the dialog's
// routines, so it is cleared away even when the dialog closes first.
Tween ItemCounter::FlyCopy(const Object& from, float duration) {
    Object& copy =
        Parts::Picture(Owner().GetInParents<Canvas>()->Owner(), ItemSprite(item), {}, kCopySize).Owner();
    copy.SetPosition(from.Position());
    // An icon 60 wide gives a final scale of 60 / 84, about 0.71.
    Tween::Scale(copy, icon->GetRect().Size().x / kCopySize, duration).SetEase(Ease::InQuad);
    const Vec3 start = copy.LocalPosition();
    // The target's place is worked out at each step, so the copy still lands on a counter that
    // moves meanwhile.
    const auto place = [&copy, start, target = icon](float t) {
        copy.SetLocalPosition(
            Lerp(start, copy.Parent()->InverseTransformPoint(target->Owner().Position()), t));
    };
    return Tween::Value(copy, 0, 1, duration, place).SetEase(Ease::InOutQuad).OnComplete([this, &copy] {
        copy.Destroy();
        Bump();
    });
}

void ItemCounter::Bump() {
    constexpr float kScale = 1.35f;
    constexpr float kTime = 0.3f;
    icon->Owner().SetScale(kScale);
    Tween::Scale(icon->Owner(), 1, kTime).SetEase(Ease::OutBack);
}
