#pragma once

#include "engine/World.h"
#include "engine/services/Device.h"
#include "engine/services/NativeBackend.h"

// The desktop has no advertising id, but it knows the build's version and the user's country. With the fixed
// answers of an unknown platform every install would count as an old one and never use the save files.
class DesktopNative final : public NativeBackend {
public:
    std::string GetCurrentLocaleID() override { return World::GetDevice().Country(); }
    std::string GetBundleVersion() override { return World::Current().Setup().version; }
};
