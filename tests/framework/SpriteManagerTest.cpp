/*
 * Checks where SpriteManager::GetSprite looks: in its own list, then in the graphics service, and
 * at last null with an error.
 */
#include "framework/SpriteManager.h"

#include <gmock/gmock.h>

#include "tests/support/TestWorld.h"

using namespace Brindle;

TEST(SpriteManager, ItsOwnLaterPictureWinsThenTheShippedOneAndAMissIsLogged) {
    TestWorld world;
    world.graphics->missing = {"Coin"};
    const Sprite earlier{.name = "coin"};
    const Sprite later{.name = "coin"};
    Object& object = Object::Create("Sprites");
    // Kept inactive until the list is filled, so the component does not wake to an empty one.
    object.SetActive(false);
    object.Add<SpriteManager>().sprites = {&earlier, nullptr, &later};
    object.SetActive(true);

    EXPECT_EQ(SpriteManager::GetSprite("coin"), &later);
    EXPECT_EQ(SpriteManager::GetSprite("bomb"), world.graphics->FindSprite("bomb"));
    // Case matters: "coin" is listed, "Coin" is not.
    EXPECT_EQ(SpriteManager::GetSprite("Coin"), nullptr);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre("GetSprite not Contain: Coin"));
}
