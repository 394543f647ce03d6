#pragma once

#include <string>
#include <string_view>

// What one platform knows about the device and the installed app.
class NativeBackend {
public:
    static constexpr const char* kNoAdvertiserId = "empty";

    virtual ~NativeBackend() = default;

    virtual std::string AdvertiserIdentifier() { return kNoAdvertiserId; }
    virtual std::string GetCurrentLocaleID() = 0;
    virtual std::string GetBundleVersion() = 0;

    // No platform so far has these two.
    virtual void SendMail(std::string_view /*email*/, std::string_view /*subject*/,
                          std::string_view /*body*/) {}
    virtual void OpenSettings() {}
};
