/*
 * Hands out instances of one template, reusing freed ones before it makes more. Free queues an
 * item under its serial, and Take pops the lowest serial first, so reuse favours the oldest
 * instances. Make numbers each new item and ties it to this mold.
 */
#include "framework/pool/Mold.h"

#include "engine/core/Resources.h"

namespace Brindle {

Mold::Mold(std::string resource)
    : resource(std::move(resource)), hasTemplate(Resources::HasTemplate(this->resource)) {}

BRRecycleItem& Mold::Take(Object& parent) {
    while (!freeItems.empty()) {
        BRRecycleItem* item = freeItems.top().item;
        freeItems.pop();
        // A queued item may have been destroyed since it was freed; its entry is dropped here.
        if (!item) continue;
        item->recycleState = RECYCLE_STATE::OCCUPIED;
        return *item;
    }
    return Make(parent);
}

BRRecycleItem& Mold::Make(Object& parent) {
    Object& object = *Resources::Instantiate(resource, &parent);
    auto* item = object.Get<BRRecycleItem>();
    if (!item) item = &object.Add<BRRecycleItem>();
    item->mold = this;
    item->serial = madeCount++;

    // Sweeping only when the list would grow keeps objects that destroy themselves cheap.
    if (items.size() == items.capacity()) {
        DropDestroyed();
        // If a sweep takes 8 items to 4, the next comes after 4 more.
        items.reserve(2 * items.size());
    }
    items.emplace_back(item);
    return *item;
}

void Mold::Free(BRRecycleItem& item) {
    item.recycleState = RECYCLE_STATE::PREPARED;
    if (item.mold) item.mold->freeItems.push({item.serial, item});
}

const std::vector<Handle<BRRecycleItem>>& Mold::Items() {
    DropDestroyed();
    return items;
}

void Mold::DropDestroyed() {
    std::erase_if(items, [](const Handle<BRRecycleItem>& item) { return !item; });
}

}  // namespace Brindle
