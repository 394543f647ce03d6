/*
 * Checks what NativeInterface asks of Java and what it makes of the answers. RecordingJava replies
 * from its answers table by name and logs calls in order as receiver.method(arguments), so it is
 * installed before NativeInterface is used.
 */
#include "framework/native/NativeInterface.h"

#include <gmock/gmock.h>

#include "tests/framework/support/RecordingJava.h"
#include "tests/support/TestWorld.h"

namespace Brindle {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(NativeInterface, AsksThePhoneThroughTheBridge) {
    TestWorld world;
    RecordingJava& java = RecordingJava::Install();
    java.answers = {{"getId", "ab-12"s},
                    {"getCountry", "FR"s},
                    {"getPackageName", "our.app"s},
                    {"versionName", "3.1.4"s}};
    EXPECT_EQ(NativeInterface::AdvertiserIdentifier(), "ab-12");
    EXPECT_EQ(NativeInterface::GetCurrentLocaleID(), "FR");
    EXPECT_EQ(NativeInterface::GetBundleVersion(), "3.1.4");
    // The list is exact, so an extra or reordered call fails. The package name given as an answer,
    // our.app, comes back as the argument of getPackageInfo.
    EXPECT_THAT(
        java.calls,
        ElementsAre(
            "com.google.android.gms.ads.identifier.AdvertisingIdClient.getAdvertisingIdInfo(currentActivity)",
            "getAdvertisingIdInfo.getId()", "java.util.Locale.getDefault()", "getDefault.getCountry()",
            "currentActivity.getPackageManager()", "currentActivity.getPackageName()",
            "getPackageManager.getPackageInfo(our.app, 0)"));
}

TEST(NativeInterface, WithoutAnAdvertisingIdMakesOneAndKeepsIt) {
    // Four ways to have no id: one of zeros, an empty text, an empty Java value, and no activity
    // to ask with.
    const std::pair<std::string, JavaValue> cases[] = {
        {"getId", "00000000-0000"s}, {"getId", ""s}, {"getId", {}}, {"currentActivity", {}}};
    for (const auto& answer : cases) {
        TestWorld world;
        RecordingJava::Install().answers = {answer};
        const std::string id = NativeInterface::AdvertiserIdentifier();
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_[a-z0-9]{10}"));

        world.Restart();
        // The phone now has an id, but the one made before Restart must win.
        RecordingJava::Install().answers = {{"getId", "late"s}};
        EXPECT_EQ(NativeInterface::AdvertiserIdentifier(), id);
    }
}

}  // namespace
}  // namespace Brindle
