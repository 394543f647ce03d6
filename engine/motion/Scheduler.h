#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/Routine.h"

// Steps a world's routines, in the order in which they were started. The game reaches it through Component.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine, std::string_view name);
    bool IsRunning(RoutineId id) const;
    void Stop(RoutineId id);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    void StopAll(const Object& object);
    void Clear() { strands.clear(); }
    std::size_t Count() const { return strands.size(); }

    void RunFrame();
    void RunEndOfFrame();

private:
    // A started routine with all that it awaits. A stopped one is only marked, since it may be the one that
    // is running, and is freed when the frame ends.
    struct Strand {
        std::uint64_t id;
        Component* owner;
        std::string_view name;
        Routine routine;
        Routine::Wait wait;
        std::uint64_t lastFrame = 0;
        bool stopped = false;
    };

    Strand* Find(RoutineId id) const;
    void ResumeIfReady(Strand& strand);
    void Resume(Strand& strand, Routine::Frame frame);
    void Stop(Strand& strand);
    template <class Test>
    void StopIf(Test test);

    std::vector<std::unique_ptr<Strand>> strands;
    std::uint64_t lastId = 0;
};
