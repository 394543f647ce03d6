/*
 * Keeps a component's hooks in step with its own flag and its object's activity, and hands its
 * routines to the world's scheduler. Object syncs a component after attaching it and when activity
 * changes. The stored flags record which hooks have run, so a sync that finds nothing new does
 * nothing.
 */
#include "engine/core/Component.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/motion/Scheduler.h"

namespace {

Routine CoInvoke(float delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

}  // namespace

bool RoutineId::IsRunning() const {
    return World::Current().GetScheduler().IsRunning(*this);
}

void RoutineId::Stop() const {
    World::Current().GetScheduler().Stop(*this);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncLife();
}

void Component::SyncLife() {
    if (!created) return;
    // Waking ignores `enabled`: a disabled component on an active object still gets Awake, but no
    // OnEnable.
    if (!awake && owner->IsActiveInHierarchy()) {
        awake = true;
        Log::Guard(owner->Name(), [this] { Awake(); });
    }
    // Worked out afresh, since Awake may have disabled the component or deactivated its object.
    if (live == (enabled && owner->IsActiveInHierarchy())) return;
    live = !live;
    if (live) owner->GetWorld().GetScene().Enlist(*this);
    Log::Guard(owner->Name(), [this] { live ? OnEnable() : OnDisable(); });
}

RoutineId Component::StartRoutine(Routine routine, std::string_view name) {
    return owner->GetWorld().GetScheduler().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) {
    owner->GetWorld().GetScheduler().Stop(*this, name);
}

void Component::StopAllRoutines() {
    owner->GetWorld().GetScheduler().StopAll(*this);
}

RoutineId Component::Invoke(float delay, std::function<void()> call, std::string_view name) {
    return StartRoutine(CoInvoke(delay, std::move(call)), name);
}
