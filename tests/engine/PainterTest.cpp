/*
 * Checks what reaches the draw list: the order of its quads, what opaque pictures hide, and which
 * particles live and show. The tests of order and hiding build a few objects, draw at once without
 * stepping a frame, and read each quad back by its red mark or its box on the screen. The particle
 * tests step the world first, since particles come and go with time.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/draw/Camera.h"
#include "engine/draw/DepthGroup.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// Each quad is told by the red of its colour.
void Mark(Visual& visual, int mark) {
    // Red is one byte, so marks must stay within 0 to 255. An unmarked black quad reads as 0.
    visual.color = Color::Hex(mark << 16);
}

std::vector<int> MarksBackToFront(const DrawList& list) {
    std::vector<int> marks;
    // A quad takes six indices, and its corners share one colour, so the first vertex is enough.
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
    // Canvas order outranks depth: the group of order 11 lies over the canvas of order 10 in spite
    // of its z of 99. Within the board the sprite at z -1 is nearer than the one at 0, and the
    // canvas without a camera comes last although its order is only 1.
    EXPECT_THAT(MarksBackToFront(list), testing::ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.batches.size(), 1u);
}

// What hides what. The canvas is the screen, 640 x 1136, with the origin at its middle.
class Hiding : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{320, 568};

    // An opaque plate of 400 x 400 in the middle: a picture of one colour, or a sprite opaque within
    // `opaque`.
    Image& Slab(Rect opaque = {{0, 0}, {0, 0}}) {
        Image& slab = opaque.Size().x > 0 ? Image::Create(canvas, Sprite("slab", opaque), {}, {400, 400})
                                          : Plate(canvas, {}, {400, 400});
        Mark(slab, 9);
        return slab;
    }
    Image& Plate(Object& parent, Vec2 position, Vec2 size) {
        return UiRect::Create(parent, "plate", position, size).Owner().Add<Image>();
    }
    // A sprite of 100 x 100 units, opaque within `opaque`, nine-sliced when it has a border.
    std::string_view Sprite(std::string_view name, Rect opaque, float border = 0) {
        ::Sprite& sprite = world.graphics->sprites[std::string(name)];
        // This resets the whole sprite, so the name and the region have to be set after it.
        sprite = {.size = Vec2(100), .border = {border, border, border, border}, .opaque = opaque};
        // Taken from the map's own key, which lives as long as the entry, and not from the
        // argument.
        sprite.name = world.graphics->sprites.find(name)->first;
        sprite.region.uv.max = Vec2(1);
        return name;
    }
    // The screen boxes of the quads drawn, from the top left, and the clip each is drawn through, in order.
    std::vector<std::pair<Rect, Rect>> Drawn() {
        // The list is a member, so a test can still read marks and batches from it after this
        // call.
        list = {};
        world->Draw(list);
        std::vector<std::pair<Rect, Rect>> drawn;
        for (const DrawList::Batch& batch : list.batches) {
            for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 6) {
                // Starts inside out, so that the first corner sets both ends.
                Rect box{Vec2(1e9f), Vec2(-1e9f)};
                for (int corner = 0; corner < 6; ++corner) {
                    const Vec2 at = list.vertices[list.indices[first + corner]].position;
                    box = {glm::min(box.min, at), glm::max(box.max, at)};
                }
                drawn.emplace_back(box, batch.clip);
            }
        }
        return drawn;
    }

    TestWorld world;
    Object& canvas = Object::Create("canvas").Add<Canvas>(0).Owner();
    DrawList list;
};

TEST_F(Hiding, AnUprightOpaquePictureOfASixteenthOfTheScreenHidesWhatItCoversWhole) {
    const struct {
        const char* what;
        std::function<void(Image&)> make;
        bool hides;
    } kCases[] = {
        {"opaque", [](Image&) {}, true},
        {"turned", [](Image& slab) { slab.Owner().SetRotation(10); }, false},
        {"see-through", [](Image& slab) { slab.color.a = 0.99f; }, false},
        {"fading", [](Image& slab) { slab.Owner().Add<CanvasGroup>().alpha = 0.99f; }, false},
        {"added", [](Image& slab) { slab.blend = Blend::Additive; }, false},
        {"small",
         [](Image& slab) {
             // Still covers plate 1, which ends 50 units from the middle, but 150 * 150 = 22,500
             // is less than a sixteenth of the screen, 45,440.
             slab.GetRect().SetSize({150, 150});
         },
         false},
    };
    for (const auto& [what, make, hides] : kCases) {
        canvas.DestroyChildren();
        // Later children lie in front. Plate 1 is behind the slab and fully within it, while plate
        // 3 is in front and has to show in each case.
        Mark(Plate(canvas, {20, 0}, {60, 60}), 1);
        make(Slab());
        Mark(Plate(canvas, {-50, 0}, {100, 100}), 3);
        world->Draw(list);
        const std::vector<int> shown = hides ? std::vector{9, 3} : std::vector{1, 9, 3};
        EXPECT_EQ(MarksBackToFront(list), shown) << what;
    }
}

TEST_F(Hiding, APictureHidesOnlyBehindItsOpaquePart) {
    // Opaque in its left half: 200 x 400 of the slab.
    Mark(Plate(canvas, {-100, 0}, {100, 100}), 1);
    // Reaches from x 50 to 150, behind the see-through half, and so is drawn. Plate 1, from -150
    // to -50, lies wholly behind the opaque half.
    Mark(Plate(canvas, {100, 0}, {100, 100}), 2);
    Slab({{0, 0}, {50, 100}});
    world->Draw(list);
    EXPECT_THAT(MarksBackToFront(list), testing::ElementsAre(2, 9));

    // Turned over, it hides behind its other half.
    canvas.DestroyChildren();
    Mark(Plate(canvas, {-100, 0}, {100, 100}), 1);
    Mark(Plate(canvas, {100, 0}, {100, 100}), 2);
    SpriteRenderer& turned = SpriteRenderer::Create(canvas, Sprite("half", {{0, 0}, {50, 100}}));
    turned.size = Vec2(400);
    // The mirrored sprite is opaque from x 0 to 200, so the two plates change roles.
    turned.flipX = true;
    Mark(turned, 9);
    world->Draw(list);
    EXPECT_THAT(MarksBackToFront(list), testing::ElementsAre(1, 9));
}

TEST_F(Hiding, ANineSlicedPictureHidesBehindItsOpaquePartStretchedWithIt) {
    // Its border keeps its 20 units, so the opaque part stays 10 units in from each side of the slab.
    Mark(Plate(canvas, {-200 + 26, 0}, {28, 28}), 1);
    // The opaque part begins at x -190. This plate starts at -198 and sticks out, while plate 1
    // starts at -188 and is hidden. Were the 10 units stretched fourfold with the picture, the
    // part would begin at -160 and plate 1 would show.
    Mark(Plate(canvas, {-200 + 16, 150}, {28, 28}), 2);
    Mark(Image::Create(canvas, Sprite("frame", {{10, 10}, {90, 90}}, 20), {}, {400, 400}), 9);
    world->Draw(list);
    // The slab itself is drawn as nine quads, one for each slice.
    EXPECT_THAT(MarksBackToFront(list), testing::ElementsAre(2, 9, 9, 9, 9, 9, 9, 9, 9, 9));
}

TEST_F(Hiding, OfALargeQuadOfOneColourOnlyWhatShowsIsDrawn) {
    UiRect::Create(canvas, "veil").Stretch().Owner().Add<Image>().color = Color::Black().WithAlpha(0.5f);
    Slab();
    const Rect slab = Rect::Around(kMiddle, Vec2(400));
    const auto drawn = Drawn();
    // The slab is in front of the veil, so its quad comes last and the others are pieces of the
    // veil.
    ASSERT_EQ(drawn.back().first, slab);
    float shown = 0;
    for (auto piece = drawn.begin(); piece != drawn.end() - 1; ++piece) {
        EXPECT_FALSE(piece->first.Overlaps(slab));
        shown += piece->first.Size().x * piece->first.Size().y;
    }
    // With no piece under the slab, the exact area of 567,040 means that a gap cannot go unnoticed
    // unless pieces overlap by as much. Whole numbers of this size are exact in a float, so the
    // sum can be compared directly.
    EXPECT_EQ(shown, 640 * 1136 - 400 * 400);
    EXPECT_EQ(list.batches.size(), 1u);
}

TEST_F(Hiding, OnlyPixelsThatAPictureCoversWholeAreHidden) {
    UiRect::Create(canvas, "veil").Stretch().Owner().Add<Image>().color = Color::Black().WithAlpha(0.5f);
    // Half a pixel off the grid, the slab covers 399 x 399 pixels whole and blends over a row of them on
    // each side.
    constexpr Vec2 kOffGrid{0.5f, 0.5f};
    // Along its left side: one as tall and reaching its edge, one a pixel in all round.
    Mark(Plate(canvas, kOffGrid + Vec2(-160, 0), {80, 400}), 1);
    // Reaches from x 121.5 to 199.5 on the screen, and the slab covers each pixel it touches
    // whole. Plate 1 starts at 120.5, in a pixel that the slab covers only by half, and so has to
    // be drawn.
    Mark(Plate(canvas, kOffGrid + Vec2(-160, 0), {78, 398}), 2);
    Slab().GetRect().SetAnchoredPosition(kOffGrid);
    const auto drawn = Drawn();
    std::vector<int> marks = MarksBackToFront(list);
    // Marks and boxes are matched by position below, which needs one of each for every quad.
    ASSERT_EQ(marks.size(), drawn.size());
    float veiled = 0;
    // The veil is black and lies at the back, so its pieces are the leading quads marked 0.
    for (std::size_t quad = 0; quad < drawn.size() && marks[quad] == 0; ++quad)
        veiled += drawn[quad].first.Size().x * drawn[quad].first.Size().y;
    std::erase(marks, 0);
    EXPECT_THAT(marks, testing::ElementsAre(1, 9));
    // The veil is left out only under the 399 * 399 whole pixels, since it still shows through the
    // slab's blended edge.
    EXPECT_EQ(veiled, 640 * 1136 - 399 * 399);
}

TEST_F(Hiding, ALargePictureIsDrawnWholeThroughClipsAroundWhatHidesIt) {
    // Its opaque part is empty, so the backdrop hides nothing itself.
    Image::Create(canvas, Sprite("backdrop", {}), {}, {640, 1136});
    Slab();
    const Rect slab = Rect::Around(kMiddle, Vec2(400));
    const auto drawn = Drawn();
    float clipped = 0;
    for (auto piece = drawn.begin(); piece != drawn.end() - 1; ++piece) {
        // Each piece is the same full quad. Only the clips differ, and together they leave out
        // exactly the slab.
        EXPECT_EQ(piece->first, (Rect{{0, 0}, {640, 1136}}));
        EXPECT_FALSE(piece->second.Overlaps(slab));
        clipped += piece->second.Size().x * piece->second.Size().y;
    }
    EXPECT_EQ(clipped, 640 * 1136 - 400 * 400);
}

TEST(Particles, LiveTheirTimeAndOnlyInAWorldWithAPicture) {
    for (const bool hasPicture : {true, false}) {
        TestWorld world({.hasPicture = hasPicture});
        auto& sparks = Object::Create("sparks").Add<ParticleSystem>(
            ParticleStyle{.sprites = {"spark"}, .burst = 5, .rate = 60, .duration = 0.09f, .life = 0.5f});
        world.Wait(0.3f);
        // The burst gives 5 and the rate about 60 * 0.09 = 5.4 more, all still alive at 0.3
        // seconds. The tolerance is 1 with a picture and 0 without, where there must be none at
        // all.
        EXPECT_NEAR(sparks.Count(), hasPicture ? 11 : 0, hasPicture);
        world.Wait(0.4f);
        // The last particle is born by 0.09 seconds and lives 0.5, so none is left at 0.7.
        EXPECT_EQ(sparks.Count(), 0);
    }
}

TEST(Particles, ComeInFullUnlessAFloodOfBurstsSpendsTheirBudget) {
    constexpr int kSparks = 50;
    constexpr int kFlood = 200;
    const ParticleStyle style{.sprites = {"spark"}, .burst = kSparks, .life = 0.5f};
    TestWorld world;
    // Both passes share one world, so the second also needs the budget spent by the first to have
    // come back.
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
        // Once the budget is spent a burst still gets its minimum, so the total may exceed the
        // budget by that minimum for each of the 200 bursts.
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
        // At 1.3 units outside, the turned square still reaches 0.11 into view; at 1.6 it falls
        // 0.19 short. Judged by its upright half width of 1, it would be dropped in both cases.
        diamond.SetPosition({edge - outside, 0, 0});
        diamond.Add<ParticleSystem>(
            ParticleStyle{.sprites = {"spark"}, .burst = 1, .life = 10, .size = 2, .rotation = 45});
        world.Frames();
        DrawList list;
        world->Draw(list);
        EXPECT_EQ(list.vertices.size(), isSeen ? 4u : 0u) << outside;
        // Otherwise its quad could be counted in the next pass.
        diamond.Destroy();
    }
}

}  // namespace
