#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

enum class TextAlign { Left, Center, Right };

// Sizes are in the object's own units.
struct TextStyle {
    float size = 32;
    Color color;
    float outline = 0;
    Color outlineColor = Color::Black();
    // The outline is drawn a second time this far down, as a lip.
    float drop = 0;
    TextAlign align = TextAlign::Center;
    // Breaks lines between words at the rectangle's width.
    bool wrap = false;

    constexpr TextStyle Sized(float value) const {
        TextStyle style = *this;
        style.size = value;
        style.outline *= value / size;
        style.drop *= value / size;
        return style;
    }
    constexpr TextStyle Aligned(TextAlign value) const {
        TextStyle style = *this;
        style.align = value;
        return style;
    }
    constexpr TextStyle Wrapped() const {
        TextStyle style = *this;
        style.wrap = true;
        return style;
    }
};

// UTF-8 text in the game's font, with line breaks and <color=#rrggbb>…</color> (or =red), centred vertically
// in its rectangle. It shrinks until it fits; a side of length 0 sets no limit. `color` starts as the
// style's, and its opacity also fades the outline. It serves on a canvas and in the world alike.
class Label : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});
    ~Label() override;

    // A new child of `parent`.
    static Label& Create(Object& parent, std::string_view text, const TextStyle& style, Vec2 position = {},
                         Vec2 size = {});
    // The same among sprites: `position` is in world units, while the style and `size` stay in canvas units.
    // The label's own object is scaled to make that so; animate its parent.
    static Label& CreateInWorld(Object& parent, std::string_view text, const TextStyle& style,
                                Vec3 position = {}, Vec2 size = {});

    const std::string& Text() const { return text; }
    // Cheap: the text is laid out only when it is drawn or measured.
    void SetText(std::string_view value);
    // Without its colour tags.
    std::string PlainText() const;
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    Vec2 PreferredSize() override;
    void Draw(Painter& painter) override;

private:
    struct Shaped;

    Shaped& Cache();

    std::string text;
    TextStyle style;
    std::unique_ptr<Shaped> shaped;
};
