/*
 * Lays out the weekly hunt's page: the dotted trail first, then an island picture for each place,
 * then the level tiles, whose taps go to OnClickLevel. The same table of places drives all three.
 */
#include "screens/modes/TreasureHuntLevel.h"
#include "screens/modes/TreasureHuntLevelPage.h"
#include "widgets/Parts.h"

namespace {

// The trail winds from the top left to the bottom right.
constexpr Vec2 kStagePlaces[TreasureHuntRules::kStageCount] = {
    {-208, 168}, {0, 146},     {208, 160}, {200, -56},  {0, -44},
    {-204, -60}, {-200, -268}, {0, -256},  {206, -270},
};
constexpr Vec2 kIslandOffset{0, -52};
constexpr Vec2 kIslandSize{184, 92};
constexpr float kDotSize = 15;
constexpr float kDotSpacing = 22;

void AddTrail(Object& parent, Vec2 from, Vec2 to) {
    // The spacing is stretched so that the dots divide the way evenly, with none on either end.
    // From {-208, 168} to {0, 146} is about 209 units: 209 / 22 gives 9 steps, so eight dots about
    // 23 units apart.
    const int steps = static_cast<int>(glm::distance(from, to) / kDotSpacing);
    for (int i = 1; i < steps; ++i)
        Parts::Picture(parent, "hunt_dot",
                       glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)), kDotSize);
}

}  // namespace

void TreasureHuntLevelPage::BuildLayout() {
    AddModeFrame("backdrop_treasure", "Treasure Hunt");
    // Starts at 1 because each stretch joins a stage to the one before it.
    for (std::size_t i = 1; i < levelItems.size(); ++i)
        AddTrail(*content, kStagePlaces[i - 1], kStagePlaces[i]);
    for (const Vec2& place : kStagePlaces)
        Image::Create(*content, "hunt_island", place + kIslandOffset, kIslandSize);
    for (std::size_t i = 0; i < levelItems.size(); ++i) {
        levelItems[i] = LevelTile::Create<TreasureHuntLevel>(*content, kStagePlaces[i]);
        levelItems[i]->onClick.Add(*this, &TreasureHuntLevelPage::OnClickLevel);
    }
}
