#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace Brindle {

class Mold;

enum class RECYCLE_STATE {
    PREPARED,   // Free to be handed out.
    ABANDONED,  // Given back in this frame, and free from the next.
    OCCUPIED,
};

// The base of every pooled class: the object's state in the pool, and the steps that switch it on and off.
class BRRecycleItem : public Component {
public:
    RECYCLE_STATE RecycleState() const { return recycleState; }
    bool IsPrepared() const { return recycleState == RECYCLE_STATE::PREPARED; }
    bool IsOccupied() const { return recycleState == RECYCLE_STATE::OCCUPIED; }

    // When it is given back. Leases on it and on all below it go stale right afterwards.
    virtual void ReleaseItem() { Owner().SetActive(false); }
    // When it is handed out, already under its new parent.
    virtual void ResetItem() { Owner().SetActive(true); }

private:
    friend class BRRecycler;
    friend class Mold;

    RECYCLE_STATE recycleState = RECYCLE_STATE::OCCUPIED;
    // Null for an item that the pool did not make.
    Mold* mold = nullptr;
    std::uint64_t serial = 0;
};

}  // namespace Brindle
