/*
 * Fills the inspector's settings from a rule set or a shuffle, and names the generator that an
 * event asks for.
 */
#include "editor/EditLevelConditions.h"

#include <numeric>

#include "board/kinds/BubbleColor.h"
#include "engine/core/Random.h"

BoardCondition EditLevelConditions::Defaults() {
    BoardCondition rules{.starScore = {0, 0, 0}};
    using enum BubbleColor;
    for (const BubbleColor color : {Red, Green, Blue, Yellow}) rules.color.push_back(static_cast<int>(color));
    return rules;
}

void EditLevelConditions::SetRandomColor() {
    // Shuffling every code and cutting the list gives no duplicates: 3 colours stay 3, and more
    // than kColorCount become kColorCount.
    std::vector<int> all(ColorCode::kColorCount);
    std::iota(all.begin(), all.end(), 0);
    Random::Game().Shuffle(all);
    all.resize(std::min(all.size(), color.size()));
    color = std::move(all);
}

void EditLevelConditions::SetRules(const BoardCondition& rules) {
    move = rules.moveCount;
    color = rules.color;
    starScore = rules.starScore;
    fixedBubble = rules.startColor;
}

void EditLevelConditions::RandomGenerator() const {
    OnRandomGenerator(GeneratorPackageNames()[static_cast<int>(selectGeneratorPackageName)]);
}
