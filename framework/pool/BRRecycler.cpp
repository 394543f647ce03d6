/*
 * Ends an item's use at once but frees it only at the end of the frame, so it cannot be handed out
 * again in between. Abandon queues items in `trash`, and a single CoRecycle serves all that gather
 * before it wakes.
 */
#include "framework/pool/BRRecycler.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "framework/pool/Mold.h"

namespace Brindle {
namespace {

struct Held {
    Handle<BRRecycler> instance;
};

}  // namespace

BRRecycler& BRRecycler::Instance() {
    Handle<BRRecycler>& instance = World::Local<Held>().instance;
    if (!instance) {
        const auto found = World::Current().Root().GetAllBelow<BRRecycler>();
        if (found.size() > 1)
            Log::Error("[BRRecycler] Instance : There should never be more than 1 singleton!");
        instance = found.empty() ? &Object::Create("[BRINDLE_RECYCLER]").Add<BRRecycler>() : found[0];
    }
    return *instance;
}

void BRRecycler::Abandon(BRRecycleItem& item) {
    if (!item.IsOccupied() || item.IsDestroyed()) return;
    // Marked before the hook runs, so a ReleaseItem that gives the same item back again stops at
    // the check above.
    item.recycleState = RECYCLE_STATE::ABANDONED;
    item.ReleaseItem();
    item.Owner().EndUse();

    // The recycler goes only when the world ends, and holders that go after it must not bring it back.
    if (World::Local<Held>().instance.IsStale()) return;
    BRRecycler& recycler = Instance();
    recycler.trash.emplace_back(item);
    if (!recycler.running) recycler.StartRoutine(recycler.CoRecycle());
}

Routine BRRecycler::CoRecycle() {
    running = true;
    co_await EndOfFrame();
    // The null check passes over items that were destroyed while they waited.
    for (BRRecycleItem* item : trash)
        if (item) Mold::Free(*item);
    trash.clear();
    running = false;
}

}  // namespace Brindle
