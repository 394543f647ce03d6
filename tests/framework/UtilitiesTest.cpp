/*
 * Checks the small helpers against answers worked out beforehand: points, flood fill, random
 * numbers, versions, encryption, texture trimming and label geometry. The tests share nothing but
 * the key file's path, and those that need files, logs or objects build a TestWorld of their own.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/ui/Label.h"
#include "framework/Point.h"
#include "framework/utilities/BRCryptography.h"
#include "framework/utilities/BRRectTransformEx.h"
#include "framework/utilities/BRTextMeshEx.h"
#include "framework/utilities/BRTexture2DEx.h"
#include "framework/utilities/Finder.h"
#include "framework/utilities/MSRandom.h"
#include "framework/utilities/SemanticVersion.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string kKeyFile = "/data/cryptography.key";

TEST(Point, UnpacksRoundsWrapsAndPrints) {
    // One int holds both halves: -65535 is 0xFFFF0001, whose low 16 bits give x = 1 and whose high
    // 16 bits give y = -1.
    EXPECT_EQ(Point(-65535), Point(1, -1));
    // Halves go to the even neighbour, so 2.5 becomes 2 and -3.5 becomes -4.
    EXPECT_EQ(Point::Round({2.5f, -3.5f}), Point(2, -4));
    EXPECT_EQ(Point::Round({2.6f, -3.4f}), Point(3, -3));
    EXPECT_EQ(Point::Ceil({2.1f, -3.9f}), Point(3, -3));
    EXPECT_EQ(Point::Truncate({2.9f, -3.9f}), Point(2, -3));
    // Coordinates wrap at the ends of int, where plain signed addition would be undefined.
    EXPECT_EQ(Point(INT_MAX, 5) + Size(1, 2), Point(INT_MIN, 7));
    EXPECT_EQ(Point(INT_MIN, 5) - Size(1, 2), Point(INT_MAX, 3));
    EXPECT_EQ(Point(3, 4).ToString() + Size(3, 4).ToString(), "{X=3,Y=4}{Width=3, Height=4}");
}

TEST(Finder, FloodsDepthFirstAndNotAcrossCorners) {
    constexpr int kSide = 3;
    const std::string grid =
        "aab"
        "aaa"
        "bab";
    // Cell (x, y) is at y * 3 + x, and null means outside the grid. The pointers lead into `grid`
    // itself, which lets `linked` turn them back into indices by subtraction.
    const auto lookup = [&](Point p) {
        return p.x >= 0 && p.x < kSide && p.y >= 0 && p.y < kSide ? &grid[p.y * kSide + p.x] : nullptr;
    };
    const auto linked = [&](Point start) {
        std::vector<long> cells;
        for (const char* cell :
             Finder::GetLink(start, lookup, [](const char*a, const char*b) { return *a == *b; }))
            cells.push_back(cell - grid.data());
        return cells;
    };
    // From 4 the fill goes up to 1 and on to 0, then takes 7, 5 and 3. Cell 3 comes last although
    // 0 touches it, because it was already claimed as a neighbour of 4.
    EXPECT_THAT(linked({1, 1}), ElementsAre(4, 1, 0, 7, 5, 3));
    EXPECT_THAT(linked({2, 0}), ElementsAre(2));
    EXPECT_THAT(linked({9, 9}), ElementsAre());
}

TEST(MSRandom, FollowsItsSequence) {
    MSRandom random(1);
    // The raw draws are 41, 18467, 6334 and 26500, as from Microsoft's rand() seeded with 1. 18467
    // % 1000 is 467, and -50 + 6334 % 100 is -16, so the upper bound is left out.
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(1000), 467);
    EXPECT_EQ(random.Next(-50, 50), -16);
    EXPECT_EQ(random.RandomTable(), 26500);
    // An empty range returns its lower bound and must not divide by zero.
    EXPECT_EQ(random.Next(7, 7), 7);
}

TEST(SemanticVersion, ReadsWhatItCanAndOrdersByNumber) {
    // Parts after the third are dropped and absent ones are 0. A part that is not wholly a number,
    // or is too big, also becomes 0, while the parts after it are still read.
    const std::pair<const char*, const char*> kCases[] = {{"1.2.3.4", "1.2.3"},
                                                          {"7", "7.0.0"},
                                                          {"", "0.0.0"},
                                                          {"1.2b.3", "1.0.3"},
                                                          {"1..99999999999", "1.0.0"}};
    for (const auto& [text, read] : kCases) EXPECT_EQ(SemanticVersion(text).ToString(), read);
    // As text "1.10" would sort before "1.9.9"; as numbers 10 is above 9.
    EXPECT_LT(SemanticVersion("1.9.9"), SemanticVersion("1.10"));
}

TEST(Cryptography, AgreesWithAnIndependentCipherAndRefusesDamage) {
    TestWorld world;
    // A fixed key makes the result below repeatable.
    world.files->Replace(kKeyFile, "abcdefgh");
    EXPECT_EQ(BRCryptography::Encrypt("Hello, lagoon"), "w0rIscJ3T0jQNFHQ/de7PQ==");
    for (const char* damaged : {"", "???", "w0rI", "w0rIscJ3T0g="}) {
        EXPECT_EQ(BRCryptography::Decrypt(damaged), std::nullopt) << damaged;
        EXPECT_EQ(world.TakeErrors().size(), 1);
    }

    // The new key counts without a restart, so the one used above must not be remembered.
    world.files->Replace(kKeyFile, "short");
    EXPECT_EQ(BRCryptography::Encrypt("text"), std::nullopt);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(kKeyFile)));
}

TEST(Cryptography, MakesItsKeyOnceAndKeepsIt) {
    TestWorld world;
    // An empty text, one of exactly eight bytes and one beyond ASCII must all survive the round
    // trip.
    for (const char* text : {"", "8 bytes!", "한글 text"}) {
        const std::string hidden = BRCryptography::Encrypt(text).value();
        world.Restart();
        EXPECT_EQ(BRCryptography::Decrypt(hidden), text);
    }
    EXPECT_THAT(world.files->Read(kKeyFile).value(), testing::MatchesRegex("[a-z]{8}"));
}

TEST(Texture, TrimKeepsEveryPixelWithAnyOpacity) {
    Texture2D texture{4, 3, std::vector<Texture2D::Pixel>(12)};
    Texture2D blank = texture;
    // In rows of four, pixel 7 is column 3 of row 1 and pixel 9 is column 1 of row 2. The box
    // around them is columns 1 to 3 of rows 1 and 2, hence 3 by 2; a blank texture shrinks to
    // nothing.
    texture.pixels[7].a = 1;
    texture.pixels[9].a = 2;
    BRTexture2DEx::Trim(texture);
    BRTexture2DEx::Trim(blank);

    std::vector<int> opacities;
    for (const auto& pixel : texture.pixels) opacities.push_back(pixel.a);
    EXPECT_THAT(opacities, ElementsAre(0, 0, 1, 2, 0, 0));
    EXPECT_THAT((std::vector{texture.width, texture.height, blank.width, blank.height}),
                ElementsAre(3, 2, 0, 0));
}

TEST(WorldLabel, HasBoundsAndASortingOrder) {
    TestWorld world;
    Object& parent = Object::Create("Parent");
    parent.SetScale(2);
    const Label& label = Label::Create(parent, "text", {}, {10, 0}, {4, 2});
    // The parent's scale doubles everything: the centre moves from 10 to 20 and the size from 4 by
    // 2 to 8 by 4.
    EXPECT_EQ(BRRectTransformEx::GetBounds(label.GetRect()), (Rect{{16, -2}, {24, 2}}));

    for (const int order : {5, -3}) {
        BRTextMeshEx::SetSortingOrder(label.Owner(), order);
        EXPECT_EQ(BRTextMeshEx::GetSortingOrder(label.Owner()), order);
    }
    // An object without a label answers 0 and logs an error with its name.
    EXPECT_EQ(BRTextMeshEx::GetSortingOrder(parent), 0);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Parent")));
}

}  // namespace
