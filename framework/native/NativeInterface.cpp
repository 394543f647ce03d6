/*
 * Forwards the game's questions about the device to a back end that is looked up on each call. The
 * advertiser identifier is the exception: the first answer goes into the preferences, and later
 * calls read it there without reaching a back end. Random text and made-up ids share one
 * generator.
 */
#include "framework/native/NativeInterface.h"

#include "engine/World.h"
#include "engine/core/Random.h"
#include "engine/services/JavaBridge.h"
#include "engine/storage/Preferences.h"
#include "framework/native/Android.h"
#include "framework/native/Dummy.h"

namespace Brindle {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceUniqueId";
constexpr std::string_view kRandomCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kDeviceIdTailLength = 10;

// A source of its own, so that the moment at which the id is first needed cannot change the game's draws.
struct IdRandom : Random {
    // The complement keeps the ids reproducible from the world's seed without starting the
    // generator from that seed itself.
    IdRandom() : Random(~World::Current().Setup().seed) {}
};

NativeBackend& Backend() {
    if (auto* provided = World::Service<NativeBackend>()) return *provided;
    if (World::Service<JavaBridge>()) return World::Local<Native::Android>();
    return World::Local<Native::Dummy>();
}

// Fills the pattern in place: 'x' takes any hex digit, 'v' only 8, 9, a or b, while the hyphens
// and the version digit 4 stay.
std::string NewGuid() {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    constexpr std::string_view kVariants = "89ab";
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x' || place == 'v')
            place = World::Local<IdRandom>().Pick(place == 'x' ? kHexDigits : kVariants);
    }
    return guid;
}

}  // namespace

std::string NativeInterface::AdvertiserIdentifier() {
    if (Preferences::HasKey(kDeviceIdKey)) return Preferences::GetString(kDeviceIdKey);
    std::string id = Backend().AdvertiserIdentifier();
    // The substitute is 36 characters of GUID, an underscore and 10 random characters, 47 in all.
    if (id == NativeBackend::kNoAdvertiserId) {
        id = NewGuid();
        id += "_" + GetRandomString(kDeviceIdTailLength);
    }
    Preferences::SetString(kDeviceIdKey, id);
    Preferences::Save();
    return id;
}

std::string NativeInterface::GetCurrentLocaleID() {
    return Backend().GetCurrentLocaleID();
}

std::string NativeInterface::GetBundleVersion() {
    return Backend().GetBundleVersion();
}

std::string NativeInterface::GetRandomString(int length) {
    std::string text;
    // A length of zero or less gives an empty string.
    for (int i = 0; i < length; ++i) text += World::Local<IdRandom>().Pick(kRandomCharacters);
    return text;
}

void NativeInterface::SendMail(std::string_view email, std::string_view subject, std::string_view body) {
    Backend().SendMail(email, subject, body);
}

void NativeInterface::OpenSettings() {
    Backend().OpenSettings();
}

}  // namespace Brindle
