/*
 * Lays a text out in stages. Decoding turns UTF-8 and colour tags into characters, and a paragraph
 * records their running offsets at a font size of 1, so that another size or line width needs no
 * fresh measuring. `LayOutText` then breaks the lines, settles the font size, balances centred
 * wrapped text and has the characters placed. The order matters, since size and placement are read
 * from the lines of the latest break. `WithoutColorTags` shares the tag reader, so both agree on
 * what a tag is.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <limits>

#include "engine/services/Graphics.h"
#include "engine/ui/Label.h"

namespace {

using Characters = std::vector<TextLayout::Character>;

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"red", 0xff0000}, {"yellow", 0xffff00}, {"white", 0xffffff}, {"black", 0x000000}};
constexpr char32_t kUnreadable = U'?';
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Wrapped text is broken anew at each smaller size, down to a share of the style's size.
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestWrappedShare = 0.2f;
// Keeps rounding from breaking or shrinking a text whose box was made to its own measure.
constexpr float kSlack = 1.0001f;
constexpr float kBalancePrecision = 0.1f;
// An outline fills the gaps of a text, so they are widened by these many times its thickness.
constexpr float kOutlinedLetterRoom = 0.35f;
constexpr float kOutlinedWordRoom = 1.75f;

// "#rrggbb", "#rrggbbaa" or a name.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors)
        if (text == name) return Color::Hex(rgb);
    if (!text.starts_with('#')) return std::nullopt;

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Too many digits can overflow, which still reaches the end but leaves `value` at 0; the
    // length checks below turn such text away.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return Color::Hex(value);
    if (text.size() == 8) return Color::Hex(value >> 8, (value & 255) / 255.0f);
    return std::nullopt;
}

// Takes a colour tag off the front of `text` and applies it to the colours that are open.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // Colours nest, so a closing tag brings back the one outside it. With none open, it stays
    // ordinary text.
    if (text.starts_with(kClosingTag) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kClosingTag.size());
        return true;
    }
    if (!text.starts_with(kOpeningTag)) return false;

    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    const auto color = ParseColor(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. For C3 A9 that is 2; the lead keeps 3,
    // and 3 << 6 | 0x29 makes E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kUnreadable;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kUnreadable;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

Characters Decode(std::string_view text) {
    Characters characters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        const char32_t code = TakeCodePoint(text);
        if (code == U'\r') continue;
        characters.push_back({code == U'\t' ? U' ' : code, std::nullopt});
        if (!open.empty()) characters.back().color = open.back();
    }
    return characters;
}

// A text measured at a font size of 1.
class Paragraph {
public:
    struct Line {
        std::size_t begin;
        std::size_t end;
    };

    Paragraph(std::string_view text, Graphics& font, float outline)
        : characters(Decode(text)), metrics(font.Metrics()) {
        // There is one more offset than there are characters, so that a line can end where the
        // text does.
        offsets.push_back(0);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t code = characters[i].code;
            const char32_t next = EndsLine(i + 1) ? 0 : characters[i + 1].code;
            const float advance = EndsLine(i) ? 0 : font.Advance(code, next);
            offsets.push_back(offsets.back() + advance + outline * RoomAfter(i));
        }
    }

    // A word longer than `limit` gets a line to itself.
    void Break(float limit) {
        lines.clear();
        std::size_t begin = 0;
        std::size_t wordBegin = 0;
        std::size_t lastWordEnd = 0;
        // Runs one past the last character to close the last line. Even an empty text yields one
        // line, which `BaselineSpan` relies on.
        for (std::size_t i = 0; i <= characters.size(); ++i) {
            if (!EndsWord(i)) continue;
            if (i > wordBegin) {
                // Breaks only when the line already holds a word. With characters 1 wide and a
                // limit of 5, "aa bb cc" measures 8 at its end, so 0 to 5 becomes a line and the
                // next begins at 6, leaving out the blank between.
                if (lastWordEnd > begin && Width({begin, i}) > limit) {
                    lines.push_back({begin, lastWordEnd});
                    begin = wordBegin;
                }
                lastWordEnd = i;
            }
            wordBegin = i + 1;
            if (!EndsLine(i)) continue;
            lines.push_back({begin, i});
            begin = i + 1;
        }
    }

    // Narrows the text as far as it goes without taking another line, so that no word is left on its own.
    void Balance() {
        const std::size_t count = lines.size();
        float fitting = Size().x * kSlack;
        // Searches by halving: from a width of 8 it tries 4, keeps that if the line count holds,
        // and otherwise tries 6 next.
        for (float step = fitting / 2; step > kBalancePrecision; step /= 2) {
            Break(fitting - step);
            if (lines.size() == count) fitting -= step;
        }
        // The last try may have failed, so the lines are made again at the narrowest width that
        // held.
        Break(fitting);
    }

    Vec2 Size() const {
        float width = 0;
        for (const Line& line : lines) width = std::max(width, Width(line));
        return {width, BaselineSpan() + 1};
    }

    // The capitals are centred vertically. `side` is -1, 0 or 1 for lines that keep left, centre or right.
    Characters Place(float fontSize, float width, float side) const {
        Characters placed;
        float baseline = (BaselineSpan() - metrics.capHeight) / 2;
        for (const Line& line : lines) {
            const float left = (side * (width - Width(line)) - Width(line)) / 2;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                if (characters[i].code == U' ') continue;
                placed.push_back(characters[i]);
                placed.back().pen = Vec2(left + Width({line.begin, i}), baseline) * fontSize;
            }
            baseline -= metrics.lineHeight;
        }
        return placed;
    }

private:
    bool EndsLine(std::size_t i) const { return i == characters.size() || characters[i].code == U'\n'; }
    bool EndsWord(std::size_t i) const { return EndsLine(i) || characters[i].code == U' '; }
    float RoomAfter(std::size_t i) const {
        if (characters[i].code == U' ') return kOutlinedWordRoom;
        return EndsWord(i) || EndsWord(i + 1) ? 0 : kOutlinedLetterRoom;
    }
    float Width(Line line) const { return offsets[line.end] - offsets[line.begin]; }
    float BaselineSpan() const { return static_cast<float>(lines.size() - 1) * metrics.lineHeight; }

    Characters characters;
    Graphics::FontMetrics metrics;
    // The pen's way from the start of the text to each character, and to the end.
    std::vector<float> offsets;
    std::vector<Line> lines;
};

float SideOf(TextAlign align) {
    return align == TextAlign::Left ? -1.0f : align == TextAlign::Right ? 1.0f : 0.0f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Graphics& font) {
    if (text.empty() || style.size <= 0) return {};

    Paragraph paragraph(text, font, style.outline / style.size);
    const Vec2 limit{box.x > 0 ? box.x * kSlack : kUnlimited, box.y > 0 ? box.y * kSlack : kUnlimited};
    const Vec2 outline{2 * style.outline / style.size, 0};
    const auto largestThatFits = [&] {
        const Vec2 sizes = limit / (paragraph.Size() + outline);
        return std::min(sizes.x, sizes.y);
    };

    float fontSize = style.size;
    for (;; fontSize *= kShrinkStep) {
        // The limit is divided by the font size because the paragraph is measured at size 1; the
        // outline takes its share at both ends.
        paragraph.Break(style.wrap ? limit.x / fontSize - outline.x : kUnlimited);
        // From a style size of 32, the tries end once the size is below 6.4, whether or not the
        // text fits.
        if (!style.wrap || largestThatFits() >= fontSize || fontSize < style.size * kSmallestWrappedShare)
            break;
    }
    // Shrinks what is still too large, keeping its lines. Unwrapped text of size 32 that is 5 wide
    // at size 1 comes down to about 20 in a box 100 wide.
    fontSize = std::min(fontSize, largestThatFits());
    if (style.wrap && style.align == TextAlign::Center) paragraph.Balance();

    const float width = std::max(box.x, 0.0f) / fontSize - outline.x;
    return {paragraph.Place(fontSize, width, SideOf(style.align)), fontSize,
            (paragraph.Size() + outline) * fontSize};
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) continue;
        // Copying single bytes keeps UTF-8 whole, since the `<` of a tag is never part of a longer
        // sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}
