/*
 * Lays the boards out in rows as objects of one headless world and takes a single picture of it.
 * The sheet starts at the origin and grows to the right and downwards, so its heights are kept
 * positive and negated when something is placed. The camera can be set only after the last board,
 * when the full height is known.
 */
#include "tools/levels/output/ContactSheet.h"

#include <fmt/core.h>

#include "board/BoardTemplates.h"
#include "board/grid/BubbleGrid.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Label.h"
#include "platform/headless/Headless.h"

namespace {

// In world units.
constexpr float kColumnWidth = 13;
constexpr float kCaptionHeight = 2;
constexpr float kRowGap = 1.2f;

constexpr TextStyle kCaptionStyle{.size = 60};
constexpr Color kBackground{0.13f, 0.08f, 0.33f};

// Answers its height with the caption.
float ShowBoard(const Catalogue::Entry& entry, Vec2 top) {
    const LevelData& level = entry.level;
    Object& cell = Object::Create(entry.Name());
    cell.SetPosition({top, 0});
    const std::string caption = fmt::format("{} · {} moves · class {}", entry.Name(),
                                            level.boardCondition.moveCount, entry.difficultyClass);
    Label::CreateInWorld(cell, caption, kCaptionStyle, {0, -kCaptionHeight / 3, 0});

    auto& grid = cell.AddChild("Board", {0, -kCaptionHeight, 0}).Add<BubbleGrid>();
    for (const BubbleData& bubble : level.bubbles) grid.Create(bubble, level.boardCondition.color);
    grid.SetBigBubbles();
    // Caption and board together, without the gap to the next row.
    return kCaptionHeight + grid.GetHighY() * Coordinate::sizeY;
}

}  // namespace

void SaveContactSheet(std::span<const Catalogue::Entry> entries, int columns, int pixels,
                      const std::string& path) {
    Headless host;
    RegisterBoardTemplates();
    Vec2 size{kColumnWidth * columns, 0};
    float rowTop = 0;
    for (int index = 0; index < std::ssize(entries); ++index) {
        // A new row begins below the deepest board so far.
        if (index % columns == 0) rowTop = size.y;
        // The half puts a board in the middle of its column: with 4 columns, index 5 is in column
        // 1, at 1.5 * 13 = 19.5.
        const float height = ShowBoard(entries[index], {(index % columns + 0.5f) * kColumnWidth, -rowTop});
        size.y = std::max(size.y, rowTop + height + kRowGap);
    }

    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPosition({size.x / 2, -size.y / 2, 0});
    // Half the height, as the camera sits in the middle of the sheet.
    camera.orthographicSize = size.y / 2;
    camera.background = kBackground;
    // Keeps the shape of the sheet: one of 52 by 104 units at 2000 pixels becomes 1000 by 2000.
    host.GetWorld().SetScreen(
        {.size = glm::round(size * static_cast<float>(pixels) / std::max(size.x, size.y))});
    host.Step();
    host.Screenshot(path);
}
