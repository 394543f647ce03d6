/*
 * Checks how BRPool lends objects, takes them back and lends them again. GetItem builds from a
 * template when nothing is free; Abandon switches an object off, and it can be lent again from the
 * next frame, hence the Frames calls between giving back and taking. plainsMade counts the Plain
 * objects built and so tells reuse from building.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/motion/Tween.h"
#include "framework/pool/BRPool.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;
using testing::ElementsAre;

namespace {

// Wears a pooled look of its own, as a bubble does.
struct Piece : BRRecycleItem {
    void OnEnable() override { look = BRPool::GetItem("Plain", Owner()); }
    void OnDisable() override { BRPool::Abandon(look); }

    Lease<Object> look;
};

class Pool : public testing::Test {
protected:
    Pool() {
        Resources::AddTemplate("Prefabs/Piece", [](Object& object) { object.Add<Piece>(); });
        Resources::AddTemplate("Prefabs/Plain", [this](Object&) { ++plainsMade; });
    }

    static Object* Take() { return BRPool::GetItem("Plain"); }

    // The Plain template writes to it through this, so it is declared before world and outlives
    // it.
    int plainsMade = 0;
    TestWorld world;
};

TEST_F(Pool, WhatIsGivenBackIsFreeFromTheNextFrameOldestFirst) {
    Object* first = Take();
    Object* second = Take();
    // Given back in reverse order, yet first is lent first below: age decides, not the order of
    // return.
    BRPool::Abandon(second);
    BRPool::Abandon(first);
    EXPECT_FALSE(first->IsActiveSelf());
    Take();
    EXPECT_EQ(plainsMade, 3);

    world.Frames();
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(Take(), second);
    EXPECT_TRUE(first->IsActiveInHierarchy());
}

TEST_F(Pool, GivingBackTwiceNeverHandsOneObjectToTwoHolders) {
    Object* object = Take();
    // Stands for this one use. Once object is lent again, giving back through the old lease must
    // do nothing.
    const Lease<Object> oldUse = object;
    BRPool::Abandon(object);
    BRPool::Abandon(object);
    world.Frames();
    BRPool::Abandon(object);
    world.Frames();

    EXPECT_EQ(Take(), object);
    BRPool::Abandon(oldUse);
    world.Frames();
    EXPECT_NE(Take(), object);
}

TEST_F(Pool, PlacesAtTheParentsOriginOrWhereItLastWas) {
    Object& parent = Object::Create("Parent");
    parent.SetLocalPosition({5, 0, 0});
    Object* object = BRPool::GetItem("Plain", parent);
    object->SetLocalPosition({1, 2, 0});
    // Abandon must end this tween, or the frame below would carry the object away from x = 6.
    Tween::LocalMoveX(*object, 100, 1);
    BRPool::Abandon(object);
    world.Frames();

    ASSERT_EQ(Take(), object);
    EXPECT_EQ(object->Parent()->Name(), "[BRINDLE_RECYCLER]");
    // Without a parent it keeps its last world place: 5 + 1 = 6.
    EXPECT_EQ(object->Position(), Vec3(6, 2, 0));
    BRPool::Abandon(object);
    world.Frames();

    ASSERT_EQ(BRPool::GetItem("Plain", parent), object);
    EXPECT_EQ(object->Position(), Vec3(5, 0, 0));
}

TEST_F(Pool, AnItemGivesBackItsOwnPooledPartsAsItGoes) {
    for (int use = 0; use < 3; ++use) {
        auto* piece = BRPool::GetItem<Piece>("Piece");
        ASSERT_TRUE(piece->look->IsActiveInHierarchy());
        BRPool::Abandon(piece);
        world.Frames();
    }
    EXPECT_EQ(plainsMade, 1);
    // This one is still in use when the world ends.
    BRPool::GetItem("Piece", Object::Create("Board"));
}

TEST_F(Pool, DestroyedObjectsDropOutWhateverTheirState) {
    Object* objects[] = {Take(), Take(), Take()};
    BRPool::Abandon(objects[0]);
    world.Frames();
    // Now one is free, one was given back in this frame and one is in use.
    BRPool::Abandon(objects[1]);
    for (Object* object : objects) object->Destroy();
    world.Frames(2);

    BRPool::AbandonAll();
    EXPECT_TRUE(Take()->IsActiveInHierarchy());
    EXPECT_EQ(plainsMade, 4);
}

TEST_F(Pool, WarmUpCountsWhatExistsAndAbandonAllFreesTheRest) {
    Take();
    // One exists already, so two are built.
    BRPool::WarmUp("Plain", 3);
    EXPECT_EQ(plainsMade, 3);
    Take();
    BRPool::AbandonAll();
    world.Frames();
    for (int i = 0; i < 3; ++i) Take();
    EXPECT_EQ(plainsMade, 3);
}

TEST_F(Pool, ANameWithoutATemplateInTheSetFolderIsLoggedOnce) {
    world.files->Replace("/assets/BRPoolSetting.json", R"({"folder": "Other"})");
    Resources::AddTemplate("Other/Thing", [](Object&) {});
    EXPECT_NE(BRPool::GetItem("Thing"), nullptr);
    EXPECT_EQ(Take(), nullptr);
    // A second failure for the same name adds no second error.
    EXPECT_EQ(BRPool::GetItem<Piece>("Plain"), nullptr);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("itemName : Plain"));
}

}  // namespace
