/*
 * Maintains the tree of objects: links, activity, places and the components' lives. A change of
 * activity first marks the whole branch, then syncs the marked components, using a list in the
 * scene that nested changes share. Places are stored relative to the parent, and world values are
 * worked out by walking up to the root. Destroying goes through the same activity path first, so
 * components are disabled before they hear OnDestroy.
 */
#include "engine/core/Object.h"

#include <stdexcept>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/motion/Scheduler.h"
#include "engine/ui/UiRect.h"

Object::Object(World& world, Slot& slot, std::string name)
    : world(world), slot(slot), name(std::move(name)) {}

Object& Object::Create(std::string name) {
    return World::Current().Root().AddChild(std::move(name));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
    Object& child = world.GetScene().NewObject(std::move(childName));
    child.parent = this;
    child.position = localPosition;
    // Taken from the parent at once, so components added under an inactive parent do not wake.
    child.activeInHierarchy = activeInHierarchy;
    children.push_back(&child);
    return child;
}

void Object::Destroy() {
    // A hook that calls Destroy again on the same object returns here.
    if (destroying) return;
    destroying = true;
    activeSelf = false;
    RefreshActivity();
    // Counts by index because a hook may add components and so reallocate the vector.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i]->awake) Log::Guard(name, [&] { components[i]->OnDestroy(); });
    DestroyChildren();
    Detach();
    destroyed = true;
    // Moves on together with `destroyed`: a SlotReference made from a destroyed object subtracts
    // one from the count, so it is stale from the start.
    ++slot.life;
    EndUse();
    world.GetScene().destroyed.push_back(this);
}

void Object::DestroyChildren() {
    while (!children.empty()) {
        Object* child = children.back();
        child->Destroy();
        // It may have been on its way already, with this call coming from one of its hooks.
        child->Detach();
    }
}

void Object::EndUse() {
    // `life` is left alone, so a Handle survives a return to a pool while a Lease does not.
    ++slot.use;
    ++slot.tweens;
    for (Object* child : children) child->EndUse();
}

void Object::SetActive(bool value) {
    if (activeSelf == value || destroying) return;
    activeSelf = value;
    RefreshActivity();
}

// The flags of the whole branch change before any hook runs, so hooks see a consistent scene and may change
// it again: each component then only catches up with how things stand when its turn comes.
void Object::RefreshActivity() {
    std::vector<Object*>& changing = world.GetScene().changing;
    // Hooks may re-enter this function. Each call works only on the entries from `first` on and
    // cuts them off at the end: if the outer call holds entries 0 to 2, a nested one starts at 3
    // and shrinks the list back to 3.
    const std::size_t first = changing.size();
    MarkActivity(changing);
    const std::size_t end = changing.size();
    for (std::size_t i = first; i < end; ++i) {
        const Object& object = *changing[i];
        for (std::size_t k = 0; k < object.components.size(); ++k) object.components[k]->SyncLife();
    }
    changing.resize(first);
}

void Object::MarkActivity(std::vector<Object*>& changed) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged object ends the descent: a child switched off by itself stays inactive when its
    // parent is activated, and nothing below it is visited.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    // Happens while marking, so routines are stopped before this pass runs any OnDisable.
    if (!active && routineCount > 0) world.GetScheduler().StopAll(*this);
    if (!components.empty()) changed.push_back(this);
    for (Object* child : children) child->MarkActivity(changed);
}

Object* Object::Parent() const {
    return parent == &world.Root() ? nullptr : parent;
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (destroying) return;
    if (!newParent) newParent = &world.Root();
    // Also catches an object hung under itself, and throws before any link has changed.
    if (newParent->IsUnder(*this)) throw std::logic_error("cannot hang '" + name + "' under itself");
    // Must come before Detach, because Position() still needs the old chain of parents.
    const Vec3 place = keepWorldPosition ? newParent->InverseTransformPoint(Position()) : position;
    Detach();
    parent = newParent;
    parent->children.push_back(this);
    if (rect) rect->Place();
    if (keepWorldPosition) SetLocalPosition(place);
    RefreshActivity();
}

void Object::Detach() {
    if (!parent) return;
    auto& siblings = parent->children;
    // Searches from the back. The base of a reverse iterator lies one past its element, hence the
    // minus one.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C, and an index of
    // 9 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::Find(std::string_view descendantName) const {
    // Goes depth first: a match below the first child wins over the second child itself.
    for (Object* child : children) {
        if (child->name == descendantName) return child;
        if (Object* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Object::SetLocalPosition(Vec3 value) {
    position = value;
    if (rect) rect->FollowObject();
}

Vec3 Object::Position() const {
    return parent ? parent->TransformPoint(position) : position;
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(float degrees) {
    if (degrees == rotation) return;
    // The angle and `axis` must change together, since LocalToParent reads only `axis`.
    rotation = degrees;
    axis = DirectionOf(degrees);
}

Affine Object::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Object::TransformPoint(Vec3 local) const {
    // Each step maps x and y into the next parent's space, while z merely adds up.
    for (const Object* object = this; object; object = object->parent)
        local = Vec3(object->LocalToParent()(local), local.z + object->position.z);
    return local;
}

Vec3 Object::InverseTransformPoint(Vec3 worldPoint) const {
    // With a scale of 0 along the way the inverse is all zeros, so x and y come out as 0.
    return {LocalToWorld().Inverse()(worldPoint), worldPoint.z - Position().z};
}

Component& Object::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    // Set before OnCreate, which may use Owner(); `created` follows it, so SyncLife runs no hooks
    // until OnCreate is done.
    component.owner = this;
    component.OnCreate();
    component.created = true;
    component.SyncLife();
    return component;
}
