/*
 * Flies pictures of collected bubbles over the screen to the icon, shooter or gauge that they are
 * for. A routine takes a pooled copy at the bubble's place on screen and hands it to `CoFlyTo`,
 * which moves and scales it and then gives it up. Prize and gauge flights take their full time
 * even without a copy, so whatever waits for them keeps its timing, while a quest flight without
 * one ends early. `copies` holds the copies taken, so that `Reset` can clear those still in
 * flight.
 */
#include "puzzle/level/CollectionFlights.h"

#include <utility>

#include "board/bubble/BubbleRect.h"
#include "engine/draw/Drawable.h"
#include "engine/ui/Image.h"
#include "framework/BRSound.h"
#include "framework/pool/BRPool.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/QuestLink.h"
#include "puzzle/hud/ComboProgress.h"
#include "puzzle/hud/Mission.h"

using Brindle::BRPool;

namespace {

constexpr Vec2 kCopySize{58};
constexpr float kArrivalScale = 0.5f;

constexpr float kQuestEarliestStart = 0.3f;
constexpr float kQuestFlightTime = 0.6f;
constexpr float kQuestArrivalScale = 0.75f;

constexpr float kPrizeSwellScale = 1.5f;
constexpr float kPrizeSwellTime = 0.3f;
constexpr float kPrizeFlightTime = 0.5f;

constexpr float kGaugeFlightTime = 0.3f;
constexpr float kFireballScale = 1.5f;

Vec2 PrizeSize(BubbleType type) {
    if (type == BubbleType::ItemBomb) return {72, 79};
    return type == BubbleType::ItemFirecracker ? Vec2(48, 68) : kCopySize;
}

// A sun's rays are no layer of it, so its copy gets a blaze instead.
void AddFireball(BubbleRect& copy) {
    copy.sprite2->SetSprite("fireball01");
    copy.sprite2->Owner().SetScale(kFireballScale);
    copy.sprite2->Owner().SetActive(true);
}

// Without a picture the answer is zero, and `TakeCopy` then makes no copy that could be put there.
Vec2 OnScreen(const Object& object) {
    return World::HasPicture() ? DrawState::Of(object).LocalToScreen().origin : Vec2(0);
}

Vec2 PlaceUnder(const Object& parent, Vec2 screenPoint) {
    return DrawState::Of(parent).ScreenToLocal(screenPoint);
}

}  // namespace

void CollectionFlights::Reset() {
    // The list is emptied before the first copy is given up, so nothing that happens meanwhile can
    // disturb the loop.
    for (BubbleRect* copy : std::exchange(copies, {})) BRPool::Abandon(copy);
}

void CollectionFlights::CollectQuest(const Bubble& bubble, int slot) {
    // Place and delay are read now and passed by value, so the routine does not need the bubble,
    // which may be gone when it wakes.
    if (World::HasPicture())
        puzzle.StartRoutine(CoCollectQuest(OnScreen(bubble.Owner()), bubble.effectTime, slot));
}

Routine CollectionFlights::CoCollectQuest(Vec2 from, float delay, int slot) {
    co_await Seconds(delay);
    QuestLink& quests = *World::Service<QuestLink>();
    const Handle<Image> icon = quests.Icon(slot);
    const Lease<BubbleRect> copy = icon ? TakeCopy(quests.FlightCanvas(), from) : nullptr;
    if (!copy) co_return;
    copy->SetData(*icon);

    // Holds the flight back until 0.3 seconds after the call: a delay of 0.1 waits another 0.2
    // here, with the copy already in place.
    if (delay < kQuestEarliestStart) co_await Seconds(kQuestEarliestStart - delay);
    co_await CoFlyTo(copy, OnScreen(icon->Owner()), kQuestArrivalScale, kQuestFlightTime);
}

Routine CollectionFlights::CoCollectEvent(Lease<Bubble> coin) {
    co_await Seconds(coin->effectTime);
    // Without a mission counter the target is the coin's own place, and the coin is not counted.
    // With one, the number rises only when the flight is over.
    co_await CoCarryPrize(coin,
                          OnScreen(puzzle.mission ? puzzle.mission->eventIcon->Owner() : coin->Owner()));
    if (puzzle.mission) puzzle.mission->CollectEvent();
}

Routine CollectionFlights::CoGetTimeAttackItem(Lease<Bubble> item) {
    co_await Seconds(item->effectTime);
    Brindle::BRSound::Play("item_select");
    co_await CoCarryPrize(item, OnScreen(*puzzle.stage.currentPosition));
}

Routine CollectionFlights::CoChargeBooster(Lease<Bubble> fallen) {
    // Unlike a prize, the fallen bubble is only copied here and not given up.
    const Lease<BubbleRect> copy = TakeCopy(puzzle.canvas, OnScreen(fallen->Owner()));
    if (copy) copy->SetData(*fallen);
    if (copy && fallen->bubbleInfo.t == BubbleType::Sun) AddFireball(*copy);
    const Vec2 gauge = OnScreen(puzzle.stage.firecrackerComboProgress->Owner());
    co_await CoFlyTo(copy, gauge, kArrivalScale, kGaugeFlightTime);
}

Routine CollectionFlights::CoCarryPrize(Lease<Bubble> prize, Vec2 to) {
    const Lease<BubbleRect> copy = TakeCopy(puzzle.canvas, OnScreen(prize->Owner()));
    if (copy) {
        copy->SetData(*prize);
        copy->sprite->Owner().SetActive(false);
        copy->rect->SetSize(PrizeSize(prize->bubbleInfo.t));
        Tween::Scale(copy->Owner(), kPrizeSwellScale, kPrizeSwellTime);
    }
    // The copy has the prize's look, size and place by now, so the bubble itself can go. Any
    // earlier, and the lines above would read from a bubble already given up.
    BRPool::Abandon(prize.Get());
    // Lets the swelling finish, since the flight starts a scale tween of its own on the same
    // object.
    co_await Seconds(kPrizeSwellTime);
    co_await CoFlyTo(copy, to, kArrivalScale, kPrizeFlightTime);
}

Routine CollectionFlights::CoFlyTo(Lease<BubbleRect> copy, Vec2 to, float scale, float duration) {
    if (copy) {
        Object& object = copy->Owner();
        // The target comes as a screen point, but the tween moves in the frame of the copy's
        // parent, so it is converted first.
        Tween::LocalMove(object, Vec3(PlaceUnder(*object.Parent(), to), 0), duration);
        Tween::Scale(object, scale, duration);
    }
    co_await Seconds(duration);
    BRPool::Abandon(copy.Get());
}

BubbleRect* CollectionFlights::TakeCopy(Object* canvas, Vec2 screenPoint) {
    if (!canvas || !World::HasPicture()) return nullptr;
    auto* copy = BRPool::GetItem<BubbleRect>("BubbleRect", *canvas);
    // A copy from the pool may still have the size of an earlier prize.
    copy->rect->SetSize(kCopySize);
    copy->Owner().SetLocalPosition({PlaceUnder(*canvas, screenPoint), 0});
    // Entries whose copy is gone read as null; dropping them here keeps the list from growing with
    // every flight.
    std::erase(copies, nullptr);
    copies.emplace_back(copy);
    return copy;
}
