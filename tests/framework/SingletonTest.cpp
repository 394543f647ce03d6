/*
 * Checks how Keeper::Instance() finds a placed component, makes one on demand, and answers after a
 * duplicate or a destruction. Each test runs in its own TestWorld, and what is logged is checked
 * along with the result.
 */
#include "framework/Singleton.h"

#include <gmock/gmock.h>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace Brindle {

class Keeper : public Singleton<Keeper> {};

namespace {

TEST(Singleton, IsMadeOnceWhenNoneIsPlacedAndAnewInTheNextWorld) {
    TestWorld world;
    // The second pass runs in the restarted world, so a pointer kept from the first would not do.
    for (int run = 0; run < 2; ++run) {
        ASSERT_NE(Keeper::Instance(), nullptr);
        EXPECT_EQ(Keeper::Instance()->Owner().Name(), "[SINGLETON] Brindle.Keeper");
        EXPECT_EQ(world->Root().GetAllBelow<Keeper>().size(), 1);
        world.Restart();
    }
}

TEST(Singleton, OfTwoPlacedTheFirstServesAndTheErrorIsLoggedOnce) {
    TestWorld world;
    const Keeper& first = Object::Create("First").Add<Keeper>();
    Object::Create("Second").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &first);
    // Asked a second time because the error below may be logged once only.
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("wrong  - there should never be more than 1")));
}

TEST(Singleton, StaysDeadUntilAnotherWakes) {
    const TestWorld world;
    // This call to Instance() makes the keeper that is then destroyed.
    Keeper::Instance()->Owner().Destroy();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_THAT(world.log->Take(LogLevel::Warning),
                ElementsAre(HasSubstr("'Brindle.Keeper' already destroyed")));

    const Keeper& placed = Object::Create("Placed").Add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &placed);
}

}  // namespace
}  // namespace Brindle
