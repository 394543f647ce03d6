#pragma once

#include <cstddef>
#include <cstdint>

// The world's record of one object's life. Slots outlive their objects and are reused; a counter that has
// moved on tells a reference that its moment has passed.
struct Slot {
    std::uint32_t life = 0;    // Moves on when the object is destroyed.
    std::uint32_t use = 0;     // Also moves on when it returns to a pool.
    std::uint32_t tweens = 0;  // Also moves on when its tweens are killed.
};

[[noreturn]] void ThrowNullHandle();

// A reference to an object or a component that reads as null once the slot's counter has moved on.
// Following a null one throws, which ends only the hook or routine that did it. It must not outlive its
// world.
template <class T, std::uint32_t Slot::*Counter>
class SlotReference {
public:
    SlotReference() = default;
    SlotReference(std::nullptr_t) {}
    SlotReference(T& target) : SlotReference(&target) {}
    SlotReference(T* pointer) {
        if (!pointer) return;
        target = pointer;
        slot = &pointer->GetSlot();
        count = slot->*Counter - (pointer->IsDestroyed() ? 1 : 0);
    }

    T* Get() const { return slot && slot->*Counter == count ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* pointer = Get();
        if (!pointer) ThrowNullHandle();
        return *pointer;
    }
    // True when it once referred to something that has since gone; false for one that was never set.
    bool IsStale() const { return slot && slot->*Counter != count; }

private:
    T* target = nullptr;
    const Slot* slot = nullptr;
    std::uint32_t count = 0;
};

// Null once the object is destroyed. For the parts of a screen and whatever else its holder owns.
template <class T>
using Handle = SlotReference<T, &Slot::life>;

// Also null once the object, or one above it, has gone back to a pool. For routines, callbacks and lists of
// pending work, which must never touch the object's next use.
template <class T>
using Lease = SlotReference<T, &Slot::use>;
