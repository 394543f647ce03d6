#include "framework/native/Android.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/native/Dummy.h"
#include "framework/native/Java.h"

namespace Brindle::Native {
namespace {

constexpr std::string_view kIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
constexpr std::string_view kLimitedTrackingPrefix = "0000";

bool IsOnAndroid() {
    return World::Service<JavaBridge>() != nullptr;
}

}  // namespace

std::string Android::AdvertiserIdentifier() {
    try {
        const JavaRef activity = Java::CurrentActivity();
        const JavaRef info = Java::Call(Java::Class(kIdClient), "getAdvertisingIdInfo", {activity});
        const JavaValue answer = info->Call("getId", {});
        const auto* id = std::get_if<std::string>(&answer);
        if (id && !id->empty() && !id->starts_with(kLimitedTrackingPrefix)) return *id;
    } catch (const JavaError& error) {
        Log::Warning("AndroidExt.AdvertiserIdentifier fail : {}", error.what());
    }
    return kNoAdvertiserId;
}

std::string Android::GetCurrentLocaleID() {
    if (!IsOnAndroid()) return Dummy().GetCurrentLocaleID();
    const JavaRef locale = Java::Call(Java::Class("java.util.Locale"), "getDefault");
    return Java::Call<std::string>(locale, "getCountry");
}

std::string Android::GetBundleVersion() {
    if (!IsOnAndroid()) return Dummy().GetBundleVersion();
    constexpr int kNoFlags = 0;
    const JavaRef activity = Java::CurrentActivity();
    const JavaRef manager = Java::Call(activity, "getPackageManager");
    const auto package = Java::Call<std::string>(activity, "getPackageName");
    const JavaRef info = Java::Call(manager, "getPackageInfo", {package, kNoFlags});
    return JavaCast<std::string>(info->Field("versionName"), "versionName");
}

}  // namespace Brindle::Native
