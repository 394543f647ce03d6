/*
 * Packs small pictures with AtlasPacker and loads the result with SpriteIndex or DesktopGraphics,
 * so the writer is checked against its readers. The drawings on disk are stubs that supply a name
 * and attributes, while the pixels come from the Picture passed beside them. Nothing can be looked
 * up until Write has put the index and images into the sprite folder. The search for the largest
 * opaque box is also tested by itself, on pictures spelled out as text.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics/DesktopGraphics.h"
#include "platform/system/DataFolder.h"
#include "tools/atlas/AtlasPacker.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Atlas : public testing::Test {
protected:
    // The members are ready by now, so the path of the sprite folder is known.
    Atlas() { std::filesystem::create_directory(sprites); }

    std::string Drawing(const std::string& name, const std::string& attributes = "") {
        const std::string path = folder.Path() + "/" + name + ".svg";
        // The unnamed stream closes at the end of the statement, so the file is complete when its
        // path is returned.
        std::ofstream(path) << "<svg " << attributes << "/>";
        return path;
    }

    // Comes before sprites, whose path is built from it.
    DataFolder folder{""};
    const std::string sprites = folder.Path() + "/Sprites";
    // Two pixels to a unit: a picture of 8 x 4 pixels becomes a sprite of size 4 x 2.
    AtlasPacker packer{2};
};

TEST_F(Atlas, ASpriteKeepsItsSizeAndBordersAndGetsNoDarkFringe) {
    Picture picture(8, 4);
    // The other pixels stay clear, so that the colour around this one shows what the packer adds.
    picture.At(0, 0) = {200, 100, 50, 255};
    packer.Add(Drawing("plate", "data-slice=\"1 0.5 2 0\""), picture, false);
    packer.Add(Drawing("tall"), Picture(10, 20), false);
    packer.Add(Drawing("sky"), Picture(6, 12), true);
    packer.Write(sprites);

    const SpriteIndex index(folder.Path());
    const Sprite* plate = index.Find("plate");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->size, Vec2(4, 2));
    EXPECT_THAT(plate->border, testing::FieldsAre(1, 0.5f, 2, 0));
    // Added with true, the sky is a backdrop and has an image file of its own.
    EXPECT_EQ(index.BackdropFile(index.Find("sky")->region.texture), sprites + "/sky.png");
    // Part of a name is no match.
    EXPECT_FALSE(index.Find("plat"));

    const Picture band = Picture::Load(index.BandFile(0));
    // From a fraction of the atlas back to whole pixels; rounding removes the float error.
    const glm::ivec2 corner = glm::round(plate->region.uv.min * Vec2(index.AtlasSize()));
    // Outside the corner the edge pixel is repeated. Inside, the clear neighbour takes on its
    // colour but keeps alpha 0, so filtering between the two does not darken the edge.
    EXPECT_EQ(band.At(corner.x - 1, corner.y - 1), picture.At(0, 0));
    EXPECT_EQ(band.At(corner.x + 1, corner.y + 1), (Picture::Pixel{200, 100, 50, 0}));
}

TEST(Picture, FindsTheLargestOpaqueBox) {
    // '#' is opaque, '+' all but.
    const struct {
        std::vector<std::string> rows;
        // Left, top, width and height. In the third case the two right columns, 2 x 3 = 6 pixels,
        // beat a full row of 4.
        Picture::Box box;
    } kCases[] = {
        {{"....", ".##.", ".##.", "...."}, {1, 1, 2, 2}},
        {{"#...", "####", "####", "#..."}, {0, 1, 4, 2}},
        {{"####", "#.##", "####"}, {2, 0, 2, 3}},
        {{".###", ".#+#"}, {1, 0, 3, 1}},
        {{"..", ".+"}, {}},
    };
    for (const auto& [rows, box] : kCases) {
        Picture picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.At(x, y).a = rows[y][x] == '#' ? 255 : rows[y][x] == '+' ? 254 : 0;
        EXPECT_EQ(picture.LargestOpaqueBox(), box) << testing::PrintToString(rows);
    }
}

TEST_F(Atlas, ASpriteKnowsWhereItStaysOpaqueWhenFiltered) {
    // Opaque in 6 x 4 of its 10 x 8 pixels, from (1, 2).
    Picture block(10, 8);
    for (int y = 2; y < 6; ++y)
        for (int x = 1; x < 7; ++x) block.At(x, y).a = 255;
    packer.Add(Drawing("block"), block, false);
    packer.Add(Drawing("clear"), Picture(10, 8), false);
    Picture sky(6, 12);
    for (Picture::Pixel& pixel : sky.pixels) pixel.a = 255;
    packer.Add(Drawing("sky"), sky, true);
    packer.Write(sprites);

    // A pixel in from every side, in units of two pixels from the lower left.
    const SpriteIndex index(folder.Path());
    // The block spans x 1 to 7 and y 2 to 6 from the top. One pixel in leaves 2 to 6 and 3 to 5;
    // counted from the bottom of 8 rows, y is again 3 to 5, and halving gives (1, 1.5) to (3,
    // 2.5).
    EXPECT_EQ(index.Find("block")->opaque, (Rect{{1, 1.5f}, {3, 2.5f}}));
    EXPECT_EQ(index.Find("clear")->opaque, Rect{});
    EXPECT_EQ(index.Find("sky")->opaque, (Rect{{0.5f, 0.5f}, {2.5f, 5.5f}}));
}

TEST_F(Atlas, ADrawingThatCannotBeUsedIsNamed) {
    packer.Add(Drawing("twin"), Picture(2, 2), false);
    // A name already taken, a name with a space, and a slice of two numbers where "plate" has
    // four.
    for (const std::string& path :
         {Drawing("twin"), Drawing("two words"), Drawing("cut", "data-slice=\"1 2\"")})
        EXPECT_THAT([&] { packer.Add(path, Picture(2, 2), false); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(path)));
}

TEST_F(Atlas, MissingAssetsAreNamed) {
    const auto expectFailure = [](const std::string& assets, const std::string& text) {
        EXPECT_THAT([&] { DesktopGraphics{assets}; }, ThrowsMessage<std::runtime_error>(HasSubstr(text)));
    };
    // Each step mends the failure before it, so that loading gets further: no folder, no index, no
    // font. The damaged line then shows that the index is read before the font.
    expectFailure("/no/assets", "asset folder /no/assets");
    expectFailure(folder.Path(), sprites + "/index.txt");
    packer.Write(sprites);
    expectFailure(folder.Path(), "font " + folder.Path());
    std::ofstream(sprites + "/index.txt", std::ios::app) << "half sprite 1 2 3 4 0 0 0 0";
    expectFailure(folder.Path(), "damaged at half");
}

}  // namespace
