/*
 * Keeps one mold per template name and takes items from it, then places them and switches them on.
 * Items given back go through BRRecycler, which frees them later, whereas WarmUp frees its new
 * ones directly.
 */
#include "framework/pool/BRPool.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/FolderSetting.h"
#include "framework/NameMap.h"
#include "framework/pool/BRRecycler.h"
#include "framework/pool/Mold.h"

namespace Brindle {
namespace {

struct Pool {
    std::string folder = ReadFolderSetting("BRPoolSetting", "Prefabs");
    NameMap<Mold> molds;
};

// Null for a name without a template, which is logged the first time.
Mold* FindMold(std::string_view itemName) {
    Pool& pool = World::Local<Pool>();
    auto found = pool.molds.find(itemName);
    if (found == pool.molds.end()) {
        // The mold stays in the map even without a template, so later requests for the name find
        // it and do not log again.
        found = pool.molds.emplace(itemName, fmt::format("{}/{}", pool.folder, itemName)).first;
        if (!found->second.HasTemplate()) Log::Error("itemName : {}", itemName);
    }
    return found->second.HasTemplate() ? &found->second : nullptr;
}

}  // namespace

Object* BRPool::GetItem(std::string_view itemName, Object* parent) {
    const BRRecycleItem* item = Take(itemName, parent);
    return item ? &item->Owner() : nullptr;
}

BRRecycleItem* BRPool::Take(std::string_view itemName, Object* parent) {
    Mold* mold = FindMold(itemName);
    if (!mold) return nullptr;

    Object& recycler = BRRecycler::Instance().Owner();
    Object& holder = parent ? *parent : recycler;
    BRRecycleItem& item = mold->Take(holder);
    // Without a parent the item hangs under the recycler and keeps its world position; with one,
    // its local position is cleared next.
    item.Owner().SetParent(&holder, /*keepWorldPosition=*/!parent);
    if (parent) item.Owner().SetLocalPosition({});
    // Comes last because it activates the object, so overrides already see the final parent and
    // position.
    item.ResetItem();
    return &item;
}

void BRPool::Abandon(BRRecycleItem* item) {
    if (item) BRRecycler::Abandon(*item);
}

void BRPool::Abandon(Object* object) {
    if (!object) return;
    auto* item = object->Get<BRRecycleItem>();
    // The null item is then ignored by the other overload.
    if (!item) Log::Error("\"{}\" was given back to the pool, but does not come from it", object->Name());
    Abandon(item);
}

void BRPool::AbandonAll(std::string_view itemName) {
    // Walks a copy, since a ReleaseItem override may make the mold's list grow. Items that are not
    // occupied are passed over by the recycler.
    if (Mold* mold = FindMold(itemName))
        for (BRRecycleItem* item : std::vector(mold->Items())) Abandon(item);
}

void BRPool::AbandonAll() {
    // Giving an item back may ask for a new template, which would upset a walk of the map.
    std::vector<std::string_view> names;
    for (const auto& [name, mold] : World::Local<Pool>().molds) names.emplace_back(name);
    for (const std::string_view name : names) AbandonAll(name);
}

void BRPool::WarmUp(std::string_view itemName, int count) {
    Mold* mold = FindMold(itemName);
    if (!mold) return;
    // Items in use count as well: with 3 held, a count of 5 makes two more and a count of 2 none.
    for (auto held = std::ssize(mold->Items()); held < count; ++held) {
        BRRecycleItem& item = mold->Make(BRRecycler::Instance().Owner());
        item.ResetItem();
        item.ReleaseItem();
        item.Owner().EndUse();
        // Freed here without the wait for the end of the frame. An item that its own hooks have
        // already given back is left to the recycler.
        if (item.IsOccupied()) Mold::Free(item);
    }
}

}  // namespace Brindle
