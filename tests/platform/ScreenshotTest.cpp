/*
 * Draws small scenes with Headless, saves a frame to an image file, and checks the pixels that are
 * loaded back. Canvas positions count from the middle with y upwards, pixels from the top left
 * with y downwards, so canvas (0, 0) is pixel (320, 568) of a 640 x 1136 shot. The host has to
 * exist before the objects, which are created in its world. Further tests use the same host to
 * watch memory and to measure text on several threads.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/headless/Headless.h"
#include "tools/atlas/Picture.h"

namespace {

using Pixel = Picture::Pixel;
// Compared in all four channels, so a pixel blended at an edge does not match.
constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255};
// The red outline differs from the white fill, which lets BoundsOf measure the two apart.
constexpr TextStyle kOutlined{.size = 200, .outline = 10, .outlineColor = Color::Hex(0xff0000)};

Object& MakeCanvas() {
    return Object::Create("Canvas").Add<Canvas>(0).Owner();
}

// No sprite is set, so the image is a plain rectangle of its colour.
Image& Plate(Object& parent, Vec2 position, Vec2 size, Color color) {
    Image& image = UiRect::Create(parent, "Plate", position, size).Owner().Add<Image>();
    image.color = color;
    return image;
}

// The box around all pixels of one colour, from the top left.
Rect BoundsOf(const Picture& picture, Pixel colour) {
    // Starts inside out, so the first match sets both corners. The far corner is exclusive: a lone
    // pixel at (3, 4) gives (3, 4) to (4, 5). A colour that is not found leaves the box inside
    // out, with its max at zero.
    Rect bounds{Vec2(picture.width, picture.height), {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.At(x, y) == colour)
                bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
    return bounds;
}

class Screenshot : public testing::Test {
protected:
    // Steps one frame first, so that changes made since the last one are in the picture. Each call
    // overwrites the same file.
    Picture Take() {
        const std::string path = host.DataPath() + "/shot.png";
        host.Step();
        host.Screenshot(path);
        return Picture::Load(path);
    }

    // Declared before the canvas, which needs its world.
    Headless host;
    Object& canvas = MakeCanvas();
};

TEST_F(Screenshot, PlatesAreClippedAndBlended) {
    Object& clip = UiRect::Create(canvas, "Clip", {0, 300}, {100, 50}).Owner();
    clip.Add<ClipRect>();
    Plate(clip, {}, {400, 400}, Color::White());
    Plate(canvas, {}, {20, 20}, Color::Hex(0xff0000));
    Plate(canvas, {10, 0}, {20, 20}, Color::Hex(0x00ff00)).blend = Blend::Additive;

    const Picture shot = Take();
    // The clip's centre is at row 568 - 300 = 268, so 100 x 50 around (320, 268) is all that is
    // left of the large plate.
    EXPECT_EQ(BoundsOf(shot, kWhite), (Rect{{270, 243}, {370, 293}}));
    // Red covers columns 310 to 330 and green 320 to 340. Where they overlap, the additive blend
    // makes yellow.
    EXPECT_EQ(BoundsOf(shot, {255, 255, 0, 255}), (Rect{{320, 558}, {330, 578}}));
}

TEST_F(Screenshot, SpritesAndTextShareADrawCallOverTheBackdrop) {
    Image& backdrop = Image::Create(canvas, "backdrop_lagoon");
    Image::Create(canvas, "b_red", {0, 300});
    Label::Create(canvas, "Pop", kOutlined);
    Plate(canvas, {0, -300}, {20, 20}, Color::White());
    DrawList list;
    host.Step(&list);
    // One batch for the backdrop, and one for the ball, the label and the plate together.
    EXPECT_EQ(list.batches.size(), 2u);

    const Picture first = Take();
    // The ball's centre is at row 268, and 22 rows below it is still on the ball.
    const Pixel ball = first.At(320, 268 + 22);
    EXPECT_GT(ball.r, ball.g + 80);
    EXPECT_NE(first.At(20, 600), kBlack);

    // The first backdrop is unloaded on the way, and comes back.
    for (const char* name : {"backdrop_map", "backdrop_treasure"}) {
        backdrop.SetSprite(name);
        // Shows that the switch took effect; otherwise the equality at the end would also hold if
        // SetSprite did nothing.
        EXPECT_FALSE(Take().pixels == first.pixels) << name;
    }
    backdrop.SetSprite("backdrop_lagoon");
    EXPECT_TRUE(Take().pixels == first.pixels);
}

TEST_F(Screenshot, AnOutlineIsEvenAllRoundItsLetter) {
    Label& label = Label::Create(canvas, "", kOutlined);
    // One that reaches left of the pen and below the line, and one that rises above the capitals.
    for (const char* letter : {"H", "j", "Å"}) {
        label.SetText(letter);
        const Picture shot = Take();
        const Rect fill = BoundsOf(shot, kWhite), outline = BoundsOf(shot, kRed);
        // First the left and top margins, then the right and bottom ones.
        for (const Vec2 width : {fill.min - outline.min, outline.max - fill.max}) {
            EXPECT_NEAR(width.x, kOutlined.outline, 1) << letter;
            EXPECT_NEAR(width.y, kOutlined.outline, 1) << letter;
        }
        if (label.Text() == "H") {
            EXPECT_LT(glm::distance(fill.Center(), Vec2(320, 568)), 2.5f);
        }
    }
}

TEST_F(Screenshot, TextSurvivesAFullGlyphCache) {
    Label::Create(canvas, "A", kOutlined, {0, 300});
    Label& second = Label::Create(canvas, "B", kOutlined);
    Take();

    // Asks for ever larger glyphs until one comes back with an empty box, the sign that the cache
    // has no room. The limit of 500 ends the loop if that never happens, and the assertion then
    // fails the test.
    int size = 100;
    while (World::GetGraphics().FindGlyph('W', size, 0).box.Size().x > 0 && size < 500) ++size;
    ASSERT_LT(size, 500);
    second.SetText("Q");
    const Picture afterOverflow = Take();
    // The A sits around row 268 and ends above the middle, so white below row 568 can come from
    // the Q alone.
    EXPECT_GT(BoundsOf(afterOverflow, kWhite).max.y, 568);
    EXPECT_TRUE(Take().pixels == afterOverflow.pixels);
}

TEST_F(Screenshot, FramesShownOffscreenLeaveNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds on to freed memory, so the resident size says nothing here";
#endif
    Image::Create(canvas, "backdrop_lagoon");
    // Fifteen rows of twenty balls, 30 units apart.
    for (int i = 0; i < 300; ++i) Image::Create(canvas, "b_red", {i % 20 * 30 - 300, i / 20 * 30 - 200});
    const auto residentMegabytes = [] {
        long pages = 0, resident = 0;
        // The second number in statm is the resident size in pages.
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    DrawList picture;
    // Lets caches and buffers reach their lasting size before the first measurement.
    for (int frame = 0; frame < 20; ++frame) host.StepShown(picture);
    const double before = residentMegabytes();
    for (int frame = 0; frame < 200; ++frame) host.StepShown(picture);
    // Over 200 frames, 5 MB is about 26 KB a frame; a steady leak above that fails.
    EXPECT_LT(residentMegabytes() - before, 5);
}

// A screen that mostly stands still: a backdrop, a veil, a panel with a label, and a plate that slides along
// under another and under the label, with a glint added over them.
class StillScreen {
public:
    StillScreen() {
        Image::Create(canvas, "backdrop_lagoon");
        Plate(canvas, {}, {640, 1136}, Color::Hex(0x102040).WithAlpha(0.6f));
        Plate(canvas, {0, -100}, {500, 600}, Color::Hex(0xf0e0c0));
        // Its edges run through the middles of pixels, where which of two neighbours a pixel goes to depends
        // on how the target is laid out.
        Plate(canvas, {0, -300}, {101, 51}, Color::Hex(0x208020));
        Label::Create(canvas, "Still", kOutlined, {0, 200});
        sliding = &Plate(canvas, {}, {80, 80}, Color::Hex(0x00ff00));
        Plate(canvas, {60, 230}, {120, 60}, Color::Hex(0x0000ff).WithAlpha(0.5f));
        Plate(canvas, {-100, 220}, {200, 200}, Color::Hex(0x400000)).blend = Blend::Additive;
    }

    // Moves from x = -200 in frame 0 to -5 in frame 39, where the plate's right edge, at 35, lies
    // under the blue plate that begins at 0.
    void Frame(int frame) { sliding->GetRect().SetAnchoredPosition({-200 + 5 * frame, 230}); }

private:
    Object& canvas = MakeCanvas();
    // Set in the constructor, and the one thing that Frame changes.
    Image* sliding;
};

TEST(StillLayer, FramesShownOverItLookAsIfDrawnWhole) {
    constexpr int kFrames = 40;
    const auto shoot = [](bool isShown) {
        // A fresh host for each run, so no layer or cache carries over, and made before the
        // screen, whose objects go into its world.
        Headless host;
        StillScreen screen;
        DrawList picture;
        for (int frame = 0; frame < kFrames; ++frame) {
            screen.Frame(frame);
            if (isShown)
                host.StepShown(picture);
            else
                host.Step();
        }
        const std::string path = host.DataPath() + "/shot.png";
        host.Screenshot(path);
        return Picture::Load(path);
    };
    // Drawn whole, as in a first picture, and after many shown frames over the layer.
    EXPECT_TRUE(shoot(false).pixels == shoot(true).pixels);
}

TEST_F(Screenshot, TheNameChoosesJpegOrPng) {
    Plate(canvas, {}, {200, 200}, Color::White());
    host.Step();
    // The opening bytes tell the format, whatever the file is called.
    for (const auto& [name, head] : {std::pair{"shot.jpg", "\xff\xd8\xff"}, {"shot.png", "\x89PNG"}}) {
        const std::string path = host.DataPath() + "/" + name;
        host.Screenshot(path);
        std::string start(std::strlen(head), '\0');
        std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
        EXPECT_EQ(start, head) << name;
    }
}

TEST_F(Screenshot, NamesAFileThatCannotBeWritten) {
    EXPECT_THAT([&] { host.Screenshot("/no/such/folder.png"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("/no/such/folder.png")));
}

TEST(HeadlessThreads, EachThreadMeasuresKernedTextInItsOwnWorld) {
    // A jthread joins when it is destroyed, so all four have finished before the test returns.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([] {
            Headless host;
            Graphics& graphics = World::GetGraphics();
            // The second argument is the next letter, 0 for none. A and V are drawn together by
            // kerning, while two H keep their plain distance.
            EXPECT_LT(graphics.Advance('A', 'V'), graphics.Advance('A', 0));
            EXPECT_NEAR(graphics.Advance('H', 'H'), graphics.Advance('H', 0), 0.003f);
        });
}

}  // namespace
