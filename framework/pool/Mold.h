#pragma once

#include <cstdint>
#include <queue>
#include <string>
#include <vector>

#include "framework/pool/BRRecycleItem.h"

namespace Brindle {

// One template's share of the pool: the objects that were made from it, and which of them are free. Its items
// point back to it, so it stays where it is.
class Mold {
public:
    explicit Mold(std::string resource);
    Mold(const Mold&) = delete;
    Mold& operator=(const Mold&) = delete;

    bool HasTemplate() const { return hasTemplate; }
    // Marks the free item that was made first as occupied, making one under `parent` when none is free.
    BRRecycleItem& Take(Object& parent);
    // A new item, inactive and occupied.
    BRRecycleItem& Make(Object& parent);
    static void Free(BRRecycleItem& item);
    // Those that have not been destroyed, in the order of making.
    const std::vector<Handle<BRRecycleItem>>& Items();

private:
    struct FreeItem {
        bool operator<(const FreeItem& other) const { return serial > other.serial; }

        std::uint64_t serial;
        Handle<BRRecycleItem> item;
    };

    void DropDestroyed();

    std::string resource;
    bool hasTemplate;
    std::uint64_t madeCount = 0;
    std::vector<Handle<BRRecycleItem>> items;
    std::priority_queue<FreeItem> freeItems;
};

}  // namespace Brindle
