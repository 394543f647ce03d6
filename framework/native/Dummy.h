#pragma once

#include "engine/services/NativeBackend.h"

namespace Brindle::Native {

// Fixed answers, for where there is no device to ask.
class Dummy : public NativeBackend {
public:
    std::string GetCurrentLocaleID() override { return "KR"; }
    std::string GetBundleVersion() override { return "1.0"; }
};

}  // namespace Brindle::Native
