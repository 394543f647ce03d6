#pragma once

#include <string_view>

#include "framework/pool/BRRecycleItem.h"

namespace Brindle {

// Hands out the objects that come and go during play and takes them back, so that a busy turn makes none. The
// template of the name N is the resource "Prefabs/N". A holder may also just destroy its object.
class BRPool {
public:
    using RECYCLE_STATE = Brindle::RECYCLE_STATE;

    // An active object at the origin of `parent`; without a parent it stays where it last was in the world.
    // Its scale, rotation and all else are as its last use left them. Null when there is no such template.
    static Object* GetItem(std::string_view itemName, Object* parent = nullptr);
    static Object* GetItem(std::string_view itemName, Object& parent) { return GetItem(itemName, &parent); }

    template <class T>
    static T* GetItem(std::string_view itemName, Object* parent = nullptr) {
        BRRecycleItem* item = Take(itemName, parent);
        if (!item) return nullptr;
        T* typed = dynamic_cast<T*>(item);
        return typed ? typed : item->Owner().Get<T>();
    }
    template <class T>
    static T* GetItem(std::string_view itemName, Object& parent) {
        return GetItem<T>(itemName, &parent);
    }

    // Deactivates it where it hangs and ends its use: leases go stale and tweens die. It is free again from
    // the next frame. Null, a stale lease and an object that has been given back already are all harmless.
    static void Abandon(BRRecycleItem* item);
    static void Abandon(Object* object);
    static void Abandon(BRRecycleItem& item) { Abandon(&item); }
    static void Abandon(Object& object) { Abandon(&object); }
    static void AbandonAll(std::string_view itemName);
    static void AbandonAll();

    // Makes free objects until the pool holds `count` of that template, used or not.
    static void WarmUp(std::string_view itemName, int count);

private:
    static BRRecycleItem* Take(std::string_view itemName, Object* parent);
};

}  // namespace Brindle
