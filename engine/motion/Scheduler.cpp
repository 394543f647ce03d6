/*
 * Keeps started routines as strands and resumes each once its wait is over. Start runs a routine
 * up to its first wait, RunFrame resumes those that are due, and RunEndOfFrame those that wait for
 * the end of the frame. Resumed code may start or stop strands, so the loops fix their count first
 * and stopping only marks; RunEndOfFrame then frees the marked ones, and so has to come last in
 * the frame.
 */
#include "engine/motion/Scheduler.h"

#include "engine/World.h"
#include "engine/core/Log.h"

namespace {

// Frame lengths do not add up exactly; without this a wait of a whole number of frames might last one more.
constexpr double kTimeTolerance = 1e-5;

// Of the frames that lead down to `innermost`, the outermost whose subject has gone.
Routine::Frame FindStaleFrame(Routine::Frame innermost) {
    Routine::Frame stale;
    // Goes all the way up, since ending an outer routine also ends those it awaits.
    for (Routine::Frame frame = innermost; frame; frame = frame.promise().caller)
        if (frame.promise().subject.IsStale()) stale = frame;
    return stale;
}

}  // namespace

// The name is kept as a view, so its text must outlive the strand.
RoutineId Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    // Strands are held by pointer, so this reference stays valid when the routine starts others
    // and the vector grows. Rising ids keep the vector sorted for Find.
    Strand& strand = *strands.emplace_back(new Strand{++lastId, &owner, name, std::move(routine)});
    ++owner.Owner().routineCount;
    strand.wait.frame = strand.routine.frame;
    strand.wait.frame.promise().wait = &strand.wait;
    ResumeIfReady(strand);
    // Checked after the first step, which may itself have switched the object off. A strand that
    // has already ended is not counted down twice.
    if (!owner.Owner().IsActiveInHierarchy()) Stop(strand);
    return {strand.id};
}

Scheduler::Strand* Scheduler::Find(RoutineId id) const {
    const auto found = std::ranges::lower_bound(strands, id.value, {}, &Strand::id);
    return found != strands.end() && (*found)->id == id.value ? found->get() : nullptr;
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Strand* strand = Find(id);
    return strand && !strand->stopped;
}

void Scheduler::Stop(Strand& strand) {
    if (!std::exchange(strand.stopped, true)) --strand.owner->Owner().routineCount;
}

template <class Test>
void Scheduler::StopIf(Test test) {
    for (const auto& strand : strands)
        if (!strand->stopped && test(*strand)) Stop(*strand);
}

void Scheduler::Stop(RoutineId id) {
    if (Strand* strand = Find(id)) Stop(*strand);
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    StopIf([&](const Strand& strand) { return strand.owner == &owner && strand.name == name; });
}

void Scheduler::StopAll(const Component& owner) {
    StopIf([&](const Strand& strand) { return strand.owner == &owner; });
}

void Scheduler::StopAll(const Object& object) {
    StopIf([&](const Strand& strand) { return &strand.owner->Owner() == &object; });
}

void Scheduler::RunFrame() {
    const double now = World::Time() + kTimeTolerance;
    const std::uint64_t frame = World::Frame();
    for (std::size_t i = 0, count = strands.size(); i < count; ++i) {
        Strand& strand = *strands[i];
        // `lastFrame` holds back a strand that already ran in this frame, so even a wait of 0
        // seconds lasts until the next one.
        if (strand.wait.until <= now && !strand.stopped && !strand.wait.atEndOfFrame &&
            strand.lastFrame < frame)
            ResumeIfReady(strand);
    }
}

void Scheduler::RunEndOfFrame() {
    for (std::size_t i = 0, count = strands.size(); i < count; ++i)
        if (!strands[i]->stopped && strands[i]->wait.atEndOfFrame) ResumeIfReady(*strands[i]);
    std::erase_if(strands, [](const auto& strand) { return strand->stopped; });
}

void Scheduler::ResumeIfReady(Strand& strand) {
    try {
        if (const Routine::Frame stale = FindStaleFrame(strand.wait.frame)) {
            const Routine::Frame caller = stale.promise().caller;
            // The caller goes on as if the stale routine had ended normally.
            caller ? Resume(strand, caller) : Stop(strand);
        } else if (!strand.wait.condition || strand.wait.condition()) {
            Resume(strand, strand.wait.frame);
        }
    } catch (const std::exception& error) {
        Stop(strand);
        Log::Error("Exception in a routine of {}: {}", strand.owner->Owner().Name(), error.what());
    }
}

void Scheduler::Resume(Strand& strand, Routine::Frame frame) {
    // Cleared before resuming, as the resumed code writes its next wait here. `frame` is a copy
    // and survives this.
    strand.wait = {};
    strand.lastFrame = World::Frame();
    frame.resume();
    // Asks the outermost frame, since an inner one that ends passes control up through its callers
    // within the same resume.
    if (!strand.routine.frame.done()) return;
    Stop(strand);
    // Rethrows what ended the routine, for ResumeIfReady to log; the strand is already stopped by
    // then.
    strand.routine.await_resume();
}
