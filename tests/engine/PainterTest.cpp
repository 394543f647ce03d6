#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/DepthGroup.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// Each quad is told by the red of its colour.
void Mark(Visual& visual, int mark) {
    visual.color = Color::Hex(mark << 16);
}

std::vector<int> MarksBackToFront(const DrawList& list) {
    std::vector<int> marks;
    for (std::size_t i = 0; i < list.indices.size(); i += 6)
        marks.push_back(list.vertices[list.indices[i]].r);
    return marks;
}

TEST(Painter, SortsByCameraCanvasOrderAndDepthIntoOneDrawCall) {
    TestWorld world;
    Camera& camera = Object::Create("camera").Add<Camera>();
    Mark(Image::Create(Object::Create("overlay").Add<Canvas>(1).Owner(), "a"), 6);
    Object& canvas = Object::Create("canvas").Add<Canvas>(10, &camera).Owner();
    Mark(Image::Create(canvas, "a"), 3);
    Mark(SpriteRenderer::Create(canvas, "a", {0, 0, 50}), 4);
    Object& board = Object::Create("board");
    Mark(SpriteRenderer::Create(board.AddChild("lifted").Add<DepthGroup>(11).Owner(), "a", {0, 0, 99}), 5);
    Mark(SpriteRenderer::Create(board, "a", {0, 0, -1}), 2);
    Mark(SpriteRenderer::Create(board, "a"), 1);
    SpriteRenderer::Create(board, "off screen", {0, 11, 0});
    SpriteRenderer::Create(board, "hidden").Owner().SetActive(false);

    DrawList list;
    world->Draw(list);
    EXPECT_THAT(MarksBackToFront(list), testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.batches.size(), 1u);
}

TEST(Particles, LiveTheirTimeAndOnlyInAWorldWithAPicture) {
    for (const bool hasPicture : {true, false}) {
        TestWorld world({.hasPicture = hasPicture});
        auto& sparks = Object::Create("sparks").Add<ParticleSystem>(
            ParticleStyle{.sprites = {"spark"}, .burst = 5, .rate = 60, .duration = 0.09f, .life = 0.5f});
        world.Wait(0.3f);
        EXPECT_NEAR(sparks.Count(), hasPicture ? 11 : 0, hasPicture);
        world.Wait(0.4f);
        EXPECT_EQ(sparks.Count(), 0);
    }
}

TEST(Particles, ComeInFullUnlessAFloodOfBurstsSpendsTheirBudget) {
    constexpr int kSparks = 50;
    constexpr int kFlood = 200;
    const ParticleStyle style{.sprites = {"spark"}, .burst = kSparks, .life = 0.5f};
    TestWorld world;
    for (const bool destroyed : {false, true}) {
        Object& flood = Object::Create("flood");
        std::vector<ParticleSystem*> bursts;
        for (int i = 0; i < kFlood; ++i)
            bursts.push_back(&flood.AddChild("blast").Add<ParticleSystem>(style));
        world.Frames();
        int alive = 0;
        for (const ParticleSystem* burst : bursts) {
            EXPECT_GE(burst->Count(), ParticleSystem::kFewestPerBurst);
            alive += burst->Count();
        }
        EXPECT_EQ(bursts.front()->Count(), kSparks);
        EXPECT_LE(alive, ParticleSystem::kBudget + kFlood * ParticleSystem::kFewestPerBurst);
        // Once the flood is over, whether it has died away or was taken off, a burst comes in full again.
        if (destroyed)
            flood.Destroy();
        else
            world.Wait(0.6f);
        auto& single = Object::Create("single").Add<ParticleSystem>(style);
        world.Frames();
        EXPECT_EQ(single.Count(), kSparks) << destroyed;
        single.Owner().Destroy();
    }
}

TEST(Particles, AreDrawnWhileAnyPartIsInView) {
    TestWorld world;
    const float edge = Object::Create("camera").Add<Camera>().View().min.x;
    // A square two units wide, turned by 45 degrees, reaches 1.41 units to either side of its centre.
    for (const auto& [outside, isSeen] : {std::pair{1.3f, true}, {1.6f, false}}) {
        Object& diamond = Object::Create("diamond");
        diamond.SetPosition({edge - outside, 0, 0});
        diamond.Add<ParticleSystem>(
            ParticleStyle{.sprites = {"spark"}, .burst = 1, .life = 10, .size = 2, .rotation = 45});
        world.Frames();
        DrawList list;
        world->Draw(list);
        EXPECT_EQ(list.vertices.size(), isSeen ? 4u : 0u) << outside;
        diamond.Destroy();
    }
}

}  // namespace
