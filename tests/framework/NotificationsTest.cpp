/*
 * Follows a message from the JSON table to the notification plug-in. BRLNManager turns table
 * entries into dated occurrences and raises OnRegister for them; the handler added by Launch
 * passes them to Alarm, which gives out ids, stores them in Preferences and calls Java. Launch has
 * to come before anything that uses java, which is null until then.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "framework/notifications/Alarm.h"
#include "framework/notifications/BRLNManager.h"
#include "tests/framework/support/RecordingJava.h"
#include "tests/support/TestWorld.h"

namespace Brindle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// It is Monday 2 March 2026, 10:00.
class Notifications : public testing::Test {
protected:
    // Starts the app with a table of one message, wired as start-up does it.
    void Launch(int dayOfWeek, int hour) {
        // Doubled braces come out of fmt as single ones; the two empty pairs take dayOfWeek and
        // hour. The entry "silent" has no time or text and adds nothing to the counts expected
        // below.
        world.files->Replace(
            "/assets/LocalNotification.json",
            fmt::format(R"({{"array":[{{"key":"k","dayOfWeek":{},"hour":{},"minute":30,"title":"T",)"
                        R"("descriptions":["D"]}},{{"key":"silent"}}]}})",
                        dayOfWeek, hour));
        world.Restart();
        java = &RecordingJava::Install();
        java->answers = {{"registNotification", true}, {"unregistNotification", true}};
        // Added anew after Restart; handlers that outlived it would double the count of the second
        // Launch.
        BRLNManager::OnRegister().Add([](auto key, auto title, auto text, DateTime time) {
            Alarm::Register(key, title, text, time, true);
        });
        BRLNManager::OnUnregister().Add([] {
            Alarm::AllUnregister();
            BRLNManager::AllUnregister();
        });
    }

    // The arguments of each call of `method` since the last look.
    std::vector<std::string> Take(const std::string& method) {
        const std::string start = "instance." + method;
        std::vector<std::string> arguments;
        // Empties the whole list, so calls of other methods are dropped as well.
        for (const std::string& call : std::exchange(java->calls, {})) {
            if (call.starts_with(start)) arguments.push_back(call.substr(start.size()));
        }
        return arguments;
    }

    TestWorld world;
    RecordingJava* java = nullptr;
};

TEST_F(Notifications, SchedulesFourWeeksFromTheNextOccurrence) {
    // Day 0 is daily, 1 is Monday and 7 is Sunday. 20:30 is still ahead on 2 March, so 28 days run
    // to 29 March; 9:30 has passed, so they run from 3 to 30 March. Mondays leave 9, 16 and 23
    // March, Sundays 8, 15, 22 and 29.
    const struct {
        int dayOfWeek;
        int hour;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {0, 20, 28, "(D, T, 20260302203000, true, 0)", "(D, T, 20260329203000, true, 27)"},
        {0, 9, 28, "(D, T, 20260303093000, true, 0)", "(D, T, 20260330093000, true, 27)"},
        {1, 9, 3, "(D, T, 20260309093000, true, 0)", "(D, T, 20260323093000, true, 2)"},
        {7, 9, 4, "(D, T, 20260308093000, true, 0)", "(D, T, 20260329093000, true, 3)"},
    };
    for (const auto& [dayOfWeek, hour, count, first, last] : cases) {
        Launch(dayOfWeek, hour);
        BRLNManager::Register();
        const std::vector<std::string> scheduled = Take("registNotification");
        ASSERT_EQ(scheduled.size(), count);
        EXPECT_EQ(scheduled.front(), first);
        EXPECT_EQ(scheduled.back(), last);
    }
}

TEST_F(Notifications, TheNextRunWithdrawsWhatTheLastOneScheduled) {
    Launch(2, 9);
    BRLNManager::Register();
    // The name is ALARM_, the message key and the occurrence's number: Tuesdays 3, 10, 17 and 24
    // March make k0 to k3.
    EXPECT_EQ(Preferences::GetInt("ALARM_k3"), 3);
    Launch(2, 9);
    BRLNManager::Unregister();
    EXPECT_THAT(java->calls, Contains("com.tidewellgames.notification.LocalNotification.instance()"));
    EXPECT_THAT(Take("unregistNotification"), ElementsAre("(0)", "(1)", "(2)", "(3)"));
    EXPECT_EQ(Preferences::GetString("Alarm"), R"({"array":[]})");
    EXPECT_FALSE(Preferences::HasKey("ALARM_k3"));
}

TEST_F(Notifications, AWithdrawnIdIsUsedAgain) {
    Launch(0, 0);
    for (const char* key : {"a", "b", "c"}) Alarm::Register(key, "T", "D", 1.0, false);
    Alarm::Unregister("never");
    EXPECT_THAT(Take("unregistNotification"), IsEmpty());
    // Of the ids 0, 1 and 2, b had 1 and gets it again, so the count stays 3. The time is in hours
    // from now: 10:00 plus 1.5 is 11:30.
    Alarm::Register("b", "T", "again", 1.5, false);
    EXPECT_THAT(Take("registNotification"), ElementsAre("(again, T, 20260302113000, false, 1)"));
    EXPECT_EQ(Alarm::AlarmCount(), 3);
}

TEST_F(Notifications, RefusalsOfThePlugInAreLoggedAndTheStoreStaysInStep) {
    Launch(0, 0);
    java->answers = {{"registNotification", false}, {"unregistNotification", false}};
    Alarm::Register("a", "T", "D", 1.0, true);
    // The alarm is stored, and later dropped, although Java answers false; each refusal shows up
    // as a warning.
    EXPECT_EQ(Alarm::AlarmCount(), 1);
    Alarm::AllUnregister();
    EXPECT_EQ(Alarm::AlarmCount(), 0);
    EXPECT_THAT(world.log->Take(LogLevel::Warning),
                ElementsAre("AlarmRegister Fail", "AllUnregister failCnt : 1"));
}

TEST_F(Notifications, TheSwitchStartsOnAndIsRemembered) {
    EXPECT_TRUE(BRLNManager::IsEnabled());
    EXPECT_EQ(Preferences::GetInt("LOCAL_NOTIFICATION"), 1);
    BRLNManager::SetIsEnabled(false);
    world.Restart();
    EXPECT_FALSE(BRLNManager::IsEnabled());
}

}  // namespace
}  // namespace Brindle
