/*
 * Builds a board from lines of text and turns what shows or sounds on it into short strings that a
 * test can compare. The constructor prepares templates and camera, then passes the pieces through
 * Put. Reporter's callback writes into the board's own report, so the board must outlive it.
 */
#include "tests/board/SmallBoard.h"

#include <fmt/format.h>

#include "board/BoardTemplates.h"
#include "board/effects/PlusMinus.h"
#include "board/effects/Score.h"
#include "data/levels/BigBlocks.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Label.h"

namespace {

template <typename Words>
std::string Join(const Words& words) {
    return fmt::format("{}", fmt::join(words, " "));
}

}  // namespace

SmallBoard::SmallBoard(std::initializer_list<std::string_view> lines, WorldSetup setup,
                       const GridLayout& layout)
    : world(std::move(setup)), grid(Object::Create("Page").AddChild("Board").Add<BubbleGrid>(layout)) {
    RegisterBoardTemplates();
    Object::Create("Camera").Add<Camera>();
    int y = 0;
    for (const std::string_view line : lines) {
        int x = 0;
        for (const char cell : line) {
            if (cell == 'M') Put({x, y, 0, BubbleType::Metal});
            if (std::isdigit(cell)) Put({x, y, cell - '0'});
            // A blank adds 0 and another character 1, so "0 1" fills x 0 and 1, while "0.1" fills
            // x 0 and 2.
            x += cell != ' ';
        }
        ++y;
    }
}

Bubble& SmallBoard::Put(BubbleData data) {
    const int colors[] = {0, 1};
    // Create gets colour code 0 whatever the record says; SetData then hands over the full record.
    Bubble& piece = *grid.Create({data.x, data.y, 0, data.t}, colors);
    piece.SetData(data);
    for (const BubbleData& child : ChildrenOf(data)) grid.Create(child, colors);
    grid.SetBigBubbles();
    return piece;
}

Bubble::ReturnPoint SmallBoard::Reporter() {
    // Time counts from the call of Reporter, not from the start of a routine. Calls add up, while
    // score and time are those of the latest call.
    return [this, start = World::Time()](Bubble&, int score) {
        report = {report.calls + 1, score, World::Time() - start};
    };
}

std::string SmallBoard::Look(const Bubble& bubble) {
    std::vector<std::string_view> names;
    for (const SpriteRenderer* layer : {bubble.bubbleIn, bubble.sprite, bubble.sprite2}) {
        if (layer->Owner().IsActiveSelf()) names.push_back(layer->sprite->name);
    }
    return Join(names);
}

std::string SmallBoard::Shown() {
    std::vector<std::string> names;
    for (const PassingItem* item : world->Root().GetAllBelow<PassingItem>()) {
        if (const auto* score = dynamic_cast<const Score*>(item)) {
            names.push_back(score->text->Text());
        } else if (const auto* moves = dynamic_cast<const PlusMinus*>(item)) {
            names.emplace_back(moves->sprite->sprite->name);
        } else {
            names.push_back(item->Owner().Name());
        }
    }
    std::ranges::sort(names);
    return Join(names);
}

std::string SmallBoard::Sounds() {
    std::vector<std::string> clips;
    for (const FakeAudio::Playing& voice : world.audio->played) {
        // Cuts the name after its first slash. Without a slash, npos + 1 wraps to 0 and the whole
        // name stays.
        clips.push_back(voice.clip.substr(voice.clip.find('/') + 1));
    }
    return Join(clips);
}
