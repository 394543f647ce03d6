/*
 * Collects named pictures, packs the sprites into one atlas 4096 pixels wide, and writes it as PNG
 * bands with a text index. `Add` checks and stores each picture; `Write` then has `Arrange` set
 * the positions in the shared `entries` before it pastes and lists them. The map is sorted by
 * name, so the index does not depend on the order of the calls to `Add`. Backdrops get an index
 * line at 0 0 but no place in the atlas.
 */
#include "tools/atlas/AtlasPacker.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kWidth = 4096;
constexpr int kMaxHeight = 7168;  // Leaves room for the glyphs in a texture of 8192.
constexpr int kBandHeight = 256;
// Every sprite is ringed by copies of its own edge pixels, so that filtering at its border does
// not mix in a neighbour.
constexpr int kMargin = 1;

// Left, top, right and bottom in canvas units; zeros for a picture that is not sliced.
std::array<float, 4> ReadBorders(const std::string& svgPath) {
    constexpr std::string_view kAttribute = "data-slice=\"";
    std::ostringstream svg;
    svg << std::ifstream(svgPath).rdbuf();
    std::array<float, 4> borders{};
    const auto start = svg.view().find(kAttribute);
    if (start == std::string_view::npos) return borders;

    std::istringstream numbers(svg.str().substr(start + kAttribute.size()));
    // For `data-slice="12 8 12 8"` the fourth number ends at the closing quote. With only three,
    // the quote stops the next read and the drawing is refused.
    for (float& border : borders)
        if (!(numbers >> border) || border < 0)
            throw std::runtime_error(svgPath + ": data-slice must be \"left top right bottom\"");
    return borders;
}

}  // namespace

void AtlasPacker::Add(const std::string& svgPath, Picture picture, bool isBackdrop) {
    const std::string name = std::filesystem::path(svgPath).stem();
    // The index separates its fields by spaces, so a space in a name would shift all that follow.
    if (name.find(' ') != std::string::npos) throw std::runtime_error(svgPath + ": a name has no spaces");
    if (!isBackdrop) picture.BleedColour();
    // The key is the file name without folder or extension, so `a/star.svg` and `b/star.svg`
    // collide.
    if (!entries.emplace(name, Entry{std::move(picture), ReadBorders(svgPath), isBackdrop}).second)
        throw std::runtime_error(svgPath + ": another picture is already named " + name);
}

int AtlasPacker::Arrange() {
    std::vector<Entry*> sprites;
    std::vector<stbrp_rect> places;
    for (auto& [name, entry] : entries) {
        if (entry.isBackdrop) continue;
        // `sprites[i]` belongs to `places[i]`; the packer hands the rectangles back in their
        // original order. The pointers hold because the map is not changed here.
        sprites.push_back(&entry);
        // A 30 x 20 sprite asks for 32 x 22. Placed at (0, 0), its picture starts at (1, 1) and
        // the height needed is 22.
        places.push_back({.w = entry.picture.width + 2 * kMargin, .h = entry.picture.height + 2 * kMargin});
    }

    stbrp_context context;
    // With at least as many nodes as the width, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(kWidth);
    stbrp_init_target(&context, kWidth, kMaxHeight, nodes.data(), kWidth);
    if (!stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())))
        throw std::runtime_error(fmt::format("the sprites do not fit in {} x {}", kWidth, kMaxHeight));

    int height = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        sprites[i]->x = places[i].x + kMargin;
        sprites[i]->y = places[i].y + kMargin;
        height = std::max(height, places[i].y + places[i].h);
    }
    return height;
}

void AtlasPacker::Write(const std::string& folder) {
    // `Arrange` has to run before the loop below, which reads the positions it stores.
    Picture atlas(kWidth, Arrange());
    std::string index = fmt::format("{} {} {}\n", atlas.width, atlas.height, pixelsPerUnit);
    for (const auto& [name, entry] : entries) {
        if (!entry.isBackdrop) atlas.Paste(entry.picture, entry.x, entry.y, kMargin);
        const Picture::Box opaque = entry.picture.LargestOpaqueBox();
        index +=
            fmt::format("{} {} {} {} {} {} {} {} {} {} {}\n", name, entry.isBackdrop ? "backdrop" : "sprite",
                        entry.x, entry.y, entry.picture.width, entry.picture.height,
                        fmt::join(entry.borders, " "), opaque.x, opaque.y, opaque.width, opaque.height);
    }
    // A height of 600 gives bands of 256, 256 and 88 rows.
    for (int band = 0, top = 0; top < atlas.height; ++band, top += kBandHeight)
        atlas.SaveRows(fmt::format("{}/atlas-{}.png", folder, band), top,
                       std::min(kBandHeight, atlas.height - top));

    const std::string indexPath = folder + "/index.txt";
    // The flush pushes the buffered text out before the stream is tested, so a failed write is
    // noticed too.
    if (!(std::ofstream(indexPath) << index << std::flush))
        throw std::runtime_error("cannot write " + indexPath);
}
