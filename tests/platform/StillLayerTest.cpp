/*
 * Hands StillLayer pictures made of marked quads and reads from the returned plan which triangles
 * go into the layer and which are drawn anew. The layer learns by comparing successive pictures,
 * so each test calls Sort repeatedly on one object, and the order of the calls matters. The marks
 * travel in the vertex colours, which lets a test recognise a quad after its indices have been
 * sorted into parts.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/graphics/StillLayer.h"

namespace {

constexpr glm::ivec2 kScreen{640, 1136};
const Rect kWhole{{0, 0}, Vec2(kScreen)};

// A quad of a picture: its box from the top left, and a mark in its red that tells it apart.
struct Quad {
    Rect box;
    // Stored in one byte of colour, so it has to stay within 0 to 255.
    int mark;
};

// The quads, in one draw call, back to front.
DrawList Picture(const std::vector<Quad>& quads) {
    DrawList picture;
    for (const Quad& quad : quads) {
        const Rect& box = quad.box;
        // Where this quad's four vertices begin. The second quad starts at 4, so its triangles are
        // 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(picture.vertices.size());
        for (const Vec2 at : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}})
            picture.vertices.push_back({at, static_cast<std::uint8_t>(quad.mark), 0, 0, 255, {}});
        for (const int offset : {0, 1, 2, 0, 2, 3}) picture.indices.push_back(first + offset);
    }
    // A single batch, so any division of the quads in the plan is the work of Sort.
    picture.batches.push_back({0, Blend::Normal, kWhole, 0, static_cast<int>(picture.indices.size())});
    return picture;
}

// The marks of the quads in a part, a mark for each triangle.
std::vector<int> Marks(const DrawList& picture, const StillLayer::Part& part) {
    // The part holds indices into the vertices of the whole picture, so this needs the same
    // picture that was sorted. The four corners of a quad share their mark, so the first vertex of
    // a triangle is enough, and a whole quad shows up as its mark twice.
    std::vector<int> marks;
    for (const DrawList::Batch& batch : part.batches)
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3)
            marks.push_back(picture.vertices[part.indices[first]].r);
    return marks;
}

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StillLayer, APictureThatStandsStillIsDrawnFromItsLayer) {
    StillLayer layer;
    const DrawList picture = Picture({{kWhole, 1}, {{{10, 10}, {60, 60}}, 2}});
    // Nothing is known to stand still in the first picture; the second makes the layer, the third shows it.
    const StillLayer::Plan& first = layer.Sort(picture, kScreen);
    EXPECT_FALSE(first.showsLayer);
    EXPECT_THAT(Marks(picture, first.moving), ElementsAre(1, 1, 2, 2));

    const StillLayer::Plan& second = layer.Sort(picture, kScreen);
    EXPECT_TRUE(second.remakesLayer && second.showsLayer);
    EXPECT_THAT(Marks(picture, second.still), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(Marks(picture, second.moving), IsEmpty());

    const StillLayer::Plan& third = layer.Sort(picture, kScreen);
    EXPECT_TRUE(!third.remakesLayer && third.showsLayer);
    EXPECT_THAT(Marks(picture, third.moving), IsEmpty());
}

TEST(StillLayer, WhatMovesAndWhatIsDrawnOverItAreDrawnEveryTime) {
    StillLayer layer;
    const StillLayer::Plan* plan = nullptr;
    for (int frame = 0; frame < 4; ++frame) {
        // One pixel further to the right in each frame.
        const Rect moving{{100.0f + frame, 100}, {150.0f + frame, 150}};
        // Quad 3 overlaps the moving one. Quad 5 does not, but it lies over quad 3, so it has to
        // be drawn again after it to keep the order. Quad 4 touches none of them and stays in the
        // layer with quad 1.
        const DrawList picture = Picture({{kWhole, 1},
                                          {moving, 2},
                                          {{{140, 140}, {200, 200}}, 3},
                                          {{{400, 400}, {450, 450}}, 4},
                                          {{{180, 180}, {300, 300}}, 5}});
        plan = &layer.Sort(picture, kScreen);
        // The first two pictures go into learning what stands still and making the layer.
        if (frame < 2) continue;
        EXPECT_FALSE(plan->remakesLayer) << frame;
        EXPECT_TRUE(plan->showsLayer) << frame;
        EXPECT_THAT(Marks(picture, plan->moving), ElementsAre(2, 2, 3, 3, 5, 5)) << frame;
    }
}

TEST(StillLayer, IsMadeAgainWhenWhatItHoldsChangesOrWouldNotFit) {
    const DrawList still = Picture({{kWhole, 1}, {{{10, 10}, {60, 60}}, 2}});
    const DrawList changed = Picture({{kWhole, 1}, {{{10, 10}, {60, 60}}, 3}});
    // The same quads, so the background is the one difference.
    DrawList darker = still;
    darker.background = Color::Hex(0x202020);
    // What changed is not yet known to stand still, and stays out.
    const struct {
        const char* what;
        const DrawList& picture;
        glm::ivec2 size;
        glm::ivec2 corner;
        std::vector<int> moving;
    } kCases[] = {
        {"a quad in it changes", changed, kScreen, {}, {3, 3}},
        {"another background", darker, kScreen, {}, {}},
        {"another size", still, kScreen / 2, {}, {}},
        {"another place", still, kScreen, {96, 0}, {}},
    };
    for (const auto& [what, picture, size, corner, moving] : kCases) {
        StillLayer layer;
        // After three equal pictures the layer is made and in use, so a remake in the next call is
        // due to the case alone.
        for (int frame = 0; frame < 3; ++frame) layer.Sort(still, kScreen);
        const StillLayer::Plan& plan = layer.Sort(picture, size, corner);
        EXPECT_TRUE(plan.remakesLayer) << what;
        EXPECT_EQ(Marks(picture, plan.moving), moving) << what;
    }
}

TEST(StillLayer, IsNotWorthMakingForLessThanHalfAScreen) {
    StillLayer layer;
    // The quad covers the full width but 500 of 1136 rows, about 44 percent.
    const DrawList picture = Picture({{{{0, 0}, {640, 500}}, 1}});
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(layer.Sort(picture, kScreen).showsLayer) << frame;
}

}  // namespace
