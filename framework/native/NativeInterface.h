#pragma once

#include <string>
#include <string_view>

namespace Brindle {

// What the game asks of the device beyond the engine. It is answered by the NativeBackend that the app has
// provided, else through the Java bridge, else with fixed values.
class NativeInterface {
public:
    // The advertising id, or a random id where there is none. Made once and kept for good.
    static std::string AdvertiserIdentifier();
    // The country of the device's locale, such as "US".
    static std::string GetCurrentLocaleID();
    static std::string GetBundleVersion();
    // Lower-case letters and digits.
    static std::string GetRandomString(int length);
    static void SendMail(std::string_view email, std::string_view subject, std::string_view body);
    static void OpenSettings();
};

}  // namespace Brindle
