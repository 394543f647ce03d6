/*
 * Checks that raising the last cleared level waits for the level save requested before it.
 */
#include "screens/LastClearedLevel.h"

#include <gtest/gtest.h>

#include <thread>

#include "data/AppState.h"
#include "data/saves/SaveFormat.h"
#include "engine/storage/BackgroundWriter.h"
#include "tests/data/support/PlayerWorld.h"

TEST(LastClearedLevel, TheFirstClearIsOnTheDiskBeforeItIsNoted) {
    PlayerWorld world;
    world.StartUp();
    const auto slowWrite = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    // This holds up the writer for 100 ms, so the read below would miss the save if RaiseTo
    // returned without waiting.
    BackgroundWriter::Get().Post(slowWrite);
    AppState::GetLevel(1)->SetStarCount(2);
    AppState::SaveLevel();
    LastClearedLevel::RaiseTo(1);
    const std::string saved = world.files->Read("/data/levelData.dat").value();
    EXPECT_EQ(DecodeSave<UserLevelDataRoot>(saved).levels[1].starCount, 2);
}
