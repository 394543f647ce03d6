/*
 * Checks where text, labels, sliders and images end up, by laying them out or drawing them and
 * then measuring the result. The TextLayout tests call LayOutText with a fake font of known
 * widths, so the expected positions can be worked out by hand. The widget tests build a UiWorld,
 * draw it into a DrawList and read the vertices back, or let time pass and read the widget's own
 * values.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/UiWorld.h"

namespace {

// The lines, with a bar between them. At size 20 each character of the fake font is 10 wide.
std::string Lines(const TextLayout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // A new line shows as a change in pen.y. Spaces and line breaks have no entry among the
        // characters, so they don't appear in the result.
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) text += '|';
        text += static_cast<char>(layout.characters[i].code);
    }
    return text;
}

TEST(TextLayout, BreaksAndShrinksToFit) {
    struct Case {
        const char* text;
        bool wrap;
        Vec2 box;
        const char* lines;
        float fontSize;
    };
    // A box side of 0 sets no limit. Unwrapped "ab cd" is 5 * 10 = 50 wide, so a width of 25
    // halves the size to 10. When wrapping, spaces at a break don't count: "ab" fits in 20 despite
    // the three after it. A word too long for the box shrinks the text: 8 letters need 80, so 40
    // gives size 10. In the 40 by 36 box, size 16 makes "ab cd" 5 * 8 = 40 wide, which just fits.
    const Case cases[] = {
        {"ab cd\nef", false, {0, 0}, "abcd|ef", 20},
        {"ab cd", false, {25, 0}, "abcd", 10},
        {"ab", false, {100, 5}, "ab", 5},
        {"ab cd ef", true, {50, 0}, "abcd|ef", 20},
        {"ab   cd", true, {20, 0}, "ab|cd", 20},
        {"abcdefgh i", true, {40, 0}, "abcdefgh|i", 10},
        {"ab cd ef gh", true, {40, 36}, "abcd|efgh", 16},
        {"\n", true, {40, 0}, "", 20},
    };
    FakeGraphics font;
    for (const Case& test : cases) {
        const TextLayout layout = LayOutText(test.text, {.size = 20, .wrap = test.wrap}, test.box, font);
        EXPECT_EQ(Lines(layout), test.lines) << test.text;
        EXPECT_NEAR(layout.fontSize, test.fontSize, 0.5f) << test.text;
    }
}

TEST(TextLayout, AlignsInsideTheOutlineAndCentresTheCapitals) {
    FakeGraphics font;
    // The box runs from -50 to 50, the outline takes 2 and the letter is 10 wide. So the pen is at
    // -50 + 2 = -48, at -10 / 2 = -5, or at 50 - 2 - 10 = 38. The height of the pen doesn't depend
    // on the alignment.
    for (const auto& [align, x] :
         {std::pair{TextAlign::Left, -48}, {TextAlign::Center, -5}, {TextAlign::Right, 38}}) {
        const Vec2 pen =
            LayOutText("a", {.size = 20, .outline = 2, .align = align}, {100, 50}, font).characters[0].pen;
        EXPECT_NEAR(pen.x, x, 0.001f);
        EXPECT_NEAR(pen.y, -7, 0.001f);
    }
}

TEST(TextLayout, AnOutlineSetsWordsFurtherApartThanLettersAndLeavesWrappedLinesCentred) {
    FakeGraphics font;
    const auto text = LayOutText("ab c", {.size = 20, .outline = 2}, {}, font).characters;
    const float betweenLetters = text[1].pen.x - text[0].pen.x - 10;
    // Two advances lie between b and c, that of b and that of the space, hence 20.
    const float betweenWords = text[2].pen.x - text[1].pen.x - 20;
    EXPECT_GT(betweenLetters, 0.1f);
    EXPECT_GT(betweenWords, 2 * betweenLetters);

    const auto wrapped =
        LayOutText("ab ab", {.size = 20, .outline = 2, .wrap = true}, {30, 0}, font).characters;
    // Characters 0 and 2 are the first letters of two equal lines. They would differ if the space
    // dropped at the break still counted towards the first line's width.
    EXPECT_NEAR(wrapped[0].pen.x, wrapped[2].pen.x, 0.001f);
}

TEST(TextLayout, ReadsColourTagsAndUtf8AndShowsWhatIsMalformed) {
    FakeGraphics font;
    // The byte 0xe2 begins a three-byte character that never follows. It is shown as a question
    // mark, and the tag right after it must still be read. It is red because closing the inner tag
    // brings the outer colour back.
    const auto text =
        LayOutText("<color=red>é<color=#00ff00>€</color>\xe2</color>z", {}, {}, font).characters;
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ((std::u32string{text[0].code, text[1].code, text[2].code, text[3].code}), U"é€?z");
    EXPECT_EQ(text[1].color, Color::Hex(0x00ff00));
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(text[3].color);
    // A short colour code, a tag without its end, a closing tag without an opening one and an
    // empty colour all stay in the text as they are.
    for (const char* malformed : {"<color=#12>a", "<color=#ff0000", "a</color>", "<color=>"})
        EXPECT_EQ(WithoutColorTags(malformed), malformed);
}

TEST(Label, DrawsShadowThenAllOutlinesThenAllFillsAndFadesThemTogether) {
    UiWorld world;
    Label& label = Label::Create(world.canvas, "a", {.outline = 2, .outlineColor = Color::Hex(0x640000)});
    label.Owner().Add<Shadow>().effectColor = Color::Black();
    DrawList list;
    world->Draw(list);
    // Changed after a first draw, so a mesh or colour kept from that draw would show up below. The
    // same list is used again and must not still hold the first draw's vertices, whose alpha was
    // not 51.
    label.SetText("a b");
    label.color.a = 0.2f;
    world->Draw(list);

    std::vector<int> reds;
    // Each character is a quad of 6 indices, so one vertex is read per quad. The alpha is 0.2 *
    // 255 = 51.
    for (std::size_t i = 0; i < list.indices.size(); i += 6) {
        reds.push_back(list.vertices[list.indices[i]].r);
        EXPECT_EQ(list.vertices[list.indices[i]].a, 51);
    }
    // Two visible characters in three layers: shadow 0, outline 0x64 = 100, fill 255. Were the
    // layers drawn letter by letter, an outline could cover the fill of its neighbour.
    EXPECT_THAT(reds, testing::ElementsAre(0, 0, 100, 100, 255, 255));
}

TEST(Label, AScaleAnimationAsksForFewGlyphSizesAndRestsOnTheExactOne) {
    struct Font : FakeGraphics {
        Glyph FindGlyph(char32_t character, int fontPixels, int outlinePixels) override {
            sizes.insert(fontPixels);
            return FakeGraphics::FindGlyph(character, fontPixels, outlinePixels);
        }
        std::set<int> sizes;
    };
    const auto font = std::make_shared<Font>();
    // At three quarters of the reference size, a label of size 44 needs glyphs of 44 * 0.75 = 33
    // pixels.
    UiWorld world({.graphics = font, .screen = {.size = Canvas::kReferenceSize * 0.75f}});
    Label& label = Label::Create(world.canvas, "a", {.size = 44});
    DrawList list;
    world->Draw(list);
    EXPECT_THAT(font->sizes, testing::ElementsAre(33));
    for (int percent = 0; percent <= 150; ++percent) {
        label.Owner().SetScale(static_cast<float>(percent) / 100);
        world->Draw(list);
    }
    // 151 different scales were drawn. Each new size costs new glyphs, so sizes have to be shared
    // between scales; the 33 from the first draw counts as one of the five.
    EXPECT_LE(font->sizes.size(), 5u);
}

TEST(Slider, ItsFillGlidesToAValueAndStopsAtFull) {
    UiWorld world;
    Slider& slider = Slider::Create(world.canvas, "track", "fill", {}, {200, 40}, {5, 5});
    EXPECT_EQ(slider.Fill().GetRect().Size(), Vec2(190, 30));
    // The target is beyond full on purpose. After a quarter of the second the value is 2 * 0.25 =
    // 0.5, and at the end the fill stays at 1.
    slider.ValueTo(2, 1).SetEase(Ease::Linear);
    world.Wait(0.25f);
    EXPECT_NEAR(slider.Fill().fillAmount, 0.5f, 0.001f);
    world.Wait(1);
    EXPECT_EQ(slider.Fill().fillAmount, 1);
}

TEST(Image, AFillCoversItsShareFromTheRightSide) {
    struct Case {
        Image::Fill fill;
        float amount;
        Rect covered;
    };
    // The image spans -50 to 50 both ways, with y upwards. The clockwise fill starts at the top,
    // so an eighth of a turn ends at the upper right corner. That is a triangle, but its bounds
    // are the whole upper right quarter.
    const Case cases[] = {
        {Image::Fill::FromLeft, 0.25f, {{-50, -50}, {-25, 50}}},
        {Image::Fill::FromBottom, 0.5f, {{-50, -50}, {50, 0}}},
        {Image::Fill::Clockwise, 0.125f, {{0, 0}, {50, 50}}},
        {Image::Fill::Clockwise, 0.5f, {{0, -50}, {50, 50}}},
    };
    for (const Case& test : cases) {
        UiWorld world;
        Image& image = Image::Create(world.canvas, "a", {}, {100, 100});
        image.fill = test.fill;
        image.fillAmount = test.amount;
        DrawList list;
        world->Draw(list);

        // Starts inside out, so that the first vertex sets both corners.
        Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const DrawList::Vertex& vertex : list.vertices) {
            // Vertices have y downwards, hence the flip. Rounding removes float noise so that the
            // rectangles can be compared exactly.
            const Vec2 point = glm::round((vertex.position - UiWorld::kCenter) * Vec2(1, -1));
            covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
        }
        EXPECT_EQ(covered, test.covered) << test.amount;
    }
}

}  // namespace
