#pragma once

#include "data/MainThreadGate.h"
#include "engine/core/Object.h"

// Starts the world's CrashReporter, if it has one, in its first frame.
class CrashlyticsInit : public Component {
private:
    void Start() override;

    MainThreadGate gate;
};
