#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Drawable;
class UiRect;
class World;

// A node of the scene: a name, a place under its parent, an active flag and the components that give it a
// look and a behaviour. The world owns it. Anything may be done to an object from inside its own hooks.
class Object final {
public:
    // An active object at the top of the current world's scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name, Vec3 localPosition = {});
    // Disables it and all below it, leaves its parent and nulls its handles, all at once. The memory stays
    // valid until the frame ends.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }
    // For pools: leases on it and on all below it go stale and their tweens die.
    void EndUse();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Deactivating ends the routines of the object and of all below it.
    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Null at the top of the scene.
    Object* Parent() const;
    // Makes it the last child, at its present local place unless `keepWorldPosition`.
    void SetParent(Object* parent, bool keepWorldPosition = false);
    // Copy the list before a loop that destroys or moves children.
    const std::vector<Object*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The first object of that name at any depth below this one, or null.
    Object* Find(std::string_view descendantName) const;
    // True for the object itself too.
    bool IsUnder(const Object& ancestor) const;

    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 value);
    // In the world. Depths add up along the hierarchy and are not scaled.
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = Vec2(value); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    Affine LocalToParent() const { return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, Vec2(position)}; }
    Affine LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The first component that is a `T`, which may be an interface; null without one.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // Every `T` on this object and below it, parents first.
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<Drawable*>& Drawables() const { return drawables; }
    // Null unless it is part of a user interface.
    UiRect* GetRect() const { return rect; }

    World& GetWorld() const { return world; }
    Slot& GetSlot() const { return slot; }

private:
    friend class Drawable;
    friend class Scene;
    friend class Scheduler;
    friend class UiRect;

    Object(World& world, Slot& slot, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Detach();
    void RefreshActivity();
    void MarkActivity(std::vector<Object*>& changed);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        for (const Object* child : children) child->Collect(found, includeInactive);
    }

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    bool destroyed = false;
    Vec3 position{0};
    Vec2 scale{1};
    Vec2 axis{1, 0};
    float rotation = 0;
    int routineCount = 0;
    std::vector<Object*> children;
    std::vector<Drawable*> drawables;
    Object* parent = nullptr;
    UiRect* rect = nullptr;
    World& world;
    Slot& slot;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

inline Slot& Component::GetSlot() const {
    return owner->GetSlot();
}

inline bool Component::IsDestroyed() const {
    return owner->IsDestroyed();
}
