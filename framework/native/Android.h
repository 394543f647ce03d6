#pragma once

#include "engine/services/NativeBackend.h"

namespace Brindle::Native {

// Asks the phone through the world's Java bridge, and answers as Dummy does when there is none. The country
// and the version let a JavaError through.
class Android : public NativeBackend {
public:
    std::string AdvertiserIdentifier() override;
    std::string GetCurrentLocaleID() override;
    std::string GetBundleVersion() override;
};

}  // namespace Brindle::Native
