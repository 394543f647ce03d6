#include "engine/ui/Label.h"

#include "engine/World.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/TextLayout.h"

namespace {

constexpr float kSmallestGlyph = 6;
constexpr float kLargestGlyph = 256;
// In octaves of scale: the step between glyph sizes, how far a glyph may be stretched before the next size
// takes over, and the smallest size that is made.
constexpr float kSizeStep = 0.5f;
constexpr float kStretch = 0.2f;
constexpr float kSmallestScale = -1.5f;

// Text at the canvas's own scale gets glyphs of just its size. Scaled text gets the nearest of a few sizes
// around that one, so that an animation does not fill the glyph cache.
int GlyphPixels(float fontSize, float pixelsPerUnit) {
    const float octaves = std::max(std::log2(pixelsPerUnit / Canvas::ScaleFactor()), kSmallestScale);
    const float scale = std::exp2(std::ceil((octaves - kStretch) / kSizeStep) * kSizeStep);
    const float pixels = std::round(fontSize * Canvas::ScaleFactor() * scale);
    return static_cast<int>(std::clamp(pixels, kSmallestGlyph, kLargestGlyph));
}

// Draws a laid-out text one layer at a time.
struct Lettering {
    Painter& painter;
    const TextLayout& layout;
    int fontPixels;

    template <class ColorOf>
    void Layer(Vec2 origin, int outlinePixels, ColorOf colorOf) const {
        const float unitsPerPixel = layout.fontSize / static_cast<float>(fontPixels);
        for (const TextLayout::Character& character : layout.characters) {
            const Glyph glyph = World::GetGraphics().FindGlyph(character.code, fontPixels, outlinePixels);
            if (glyph.box.Size().x <= 0) continue;
            const Vec2 pen = origin + character.pen;
            painter.Quad({pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel},
                         glyph.region, colorOf(character));
        }
    }
};

}  // namespace

struct Label::Shaped {
    // A layout and the box that it was made for.
    struct Entry {
        std::optional<Vec2> box;
        TextLayout layout;

        const TextLayout& For(const Label& label, Vec2 wanted) {
            if (box != wanted) layout = LayOutText(label.text, label.style, wanted, World::GetGraphics());
            box = wanted;
            return layout;
        }
    };

    Entry drawn;
    Entry measured;
};

Label::Label(std::string_view text, const TextStyle& style) : text(text), style(style) {
    color = style.color;
}

Label::~Label() = default;

Label& Label::Create(Object& parent, std::string_view text, const TextStyle& style, Vec2 position,
                     Vec2 size) {
    return UiRect::Create(parent, "Label", position, size).Owner().Add<Label>(text, style);
}

Label& Label::CreateInWorld(Object& parent, std::string_view text, const TextStyle& style, Vec3 position,
                            Vec2 size) {
    Label& label = Create(parent, text, style, {}, size);
    label.Owner().SetLocalPosition(position);
    label.Owner().SetScale(1 / kCanvasUnitsPerWorldUnit);
    return label;
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shaped.reset();
}

std::string Label::PlainText() const {
    return WithoutColorTags(text);
}

void Label::SetStyle(const TextStyle& value) {
    style = value;
    color = style.color;
    shaped.reset();
}

Vec2 Label::PreferredSize() {
    return Cache().measured.For(*this, {style.wrap ? GetRect().Size().x : 0, 0}).size;
}

void Label::Draw(Painter& painter) {
    const Color tint = StateTint();
    if (text.empty() || color.a * tint.a <= 0 || painter.PixelsPerUnit() <= 0) return;
    const TextLayout& layout = Cache().drawn.For(*this, GetRect().Size());
    const Vec2 origin = Area().Center();
    const Vec2 reach = layout.size + layout.fontSize;
    if (!painter.IsInView(Rect::Around(origin, GetRect().Size() + 2.0f * reach))) return;

    const Lettering lettering{painter, layout, GlyphPixels(layout.fontSize, painter.PixelsPerUnit())};
    const Color fade = Color::White().WithAlpha(color.a) * tint;
    const auto outlineColor = [&](const TextLayout::Character&) { return style.outlineColor * fade; };
    const float outline = style.outline / style.size * static_cast<float>(lettering.fontPixels);
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline))) : 0;

    Shadow::ForEachOn(Owner(), [&](const Shadow& shadow) {
        lettering.Layer(origin + shadow.effectDistance, outlinePixels,
                        [&](const TextLayout::Character&) { return shadow.ColorUnder(fade); });
    });
    // Whole layers, so that no letter's outline covers its neighbour.
    if (style.drop != 0)
        lettering.Layer(origin - Vec2(0, style.drop * layout.fontSize / style.size), outlinePixels,
                        outlineColor);
    if (outlinePixels > 0) lettering.Layer(origin, outlinePixels, outlineColor);
    lettering.Layer(origin, 0, [&](const TextLayout::Character& character) {
        return character.color ? *character.color * fade : color * tint;
    });
}

Label::Shaped& Label::Cache() {
    if (!shaped) shaped = std::make_unique<Shaped>();
    return *shaped;
}
