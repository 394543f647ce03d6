#pragma once

#include <string>
#include <vector>

#include "data/levels/BoardCondition.h"
#include "editor/levels/LevelGenerator.h"
#include "engine/core/Event.h"

// What the inspector edits: the settings of the level on the board, the arguments of the tools, and the
// actions. An action only raises its event; the page does the work while it is shown.
class EditLevelConditions : public Component {
public:
    using Texts = std::vector<std::string>;

    EditLevelConditions() { Init(); }

    // The settings of a new level.
    static BoardCondition Defaults();
    void Init() { SetRules(Defaults()); }
    // As many colours as before, all different.
    void SetRandomColor();
    BoardCondition Rules() const { return {color, fixedBubble, starScore, move}; }
    void SetRules(const BoardCondition& rules);

    // This index counts from 1, like `levelIndex`; all others count from 0.
    void LoadLevel(int index) const { OnLevelLoad(index); }
    void DeleteLevel(int index) const { OnDeleteLevel(index); }
    void ChangeLevel(int index, int index2) const { OnChangeLevel(index, index2); }
    void New() const { OnNew(); }
    void Add(int index) const { OnAdd(index); }
    void SaveLevel(int index) const { OnSaveLevel(index); }
    void CopyLevel(const std::string& fromPackageName, int fromLevelIndex, int toLevelIndex) const {
        OnCopyLevel(fromPackageName, fromLevelIndex, toLevelIndex);
    }
    void StarCheck() const { OnStarCheck(); }
    void MakeLevelInfo() const { OnMakeLevelInfo(); }
    void RandomGenerator() const;
    void MakeUserLevelDataAndItemData() const { OnMakeUserLevelDataAndItemData(); }
    void MakeUserItem(const std::string& device) const { OnMakeUserItem(device); }
    void MakeUserLastLevelAndRetention(bool withRetention, const Texts& versions) const {
        OnMakeUserLastLevelAndRetention(withRetention, versions);
    }
    void MakeUserLevelStarCount() const { OnMakeUserLevelStarCount(); }
    void MakeUserLevelDifficulty(const Texts& versions) const { OnMakeUserLevelDifficulty(versions); }
    void MakeTreasureHuntLevelDifficulty() const { OnMakeTreasureHuntLevelDifficulty(); }

    std::string packageName;
    // The one that was open before.
    std::string prevPackageName;
    // The level on the board, and how many the package has; both 0 for an empty package.
    int levelIndex = 0;
    int levelLength = 0;

    int move = 0;
    std::vector<int> color;
    std::vector<int> starScore;
    std::vector<int> fixedBubble;

    GENERATOR_PACKAGE_NAME selectGeneratorPackageName = GENERATOR_PACKAGE_NAME::ALL;
    std::string copyPackage;
    Texts installVersion;
    bool isMakeRetention = false;
    std::string adid;

    Event<int> OnLevelLoad, OnDeleteLevel, OnAdd, OnSaveLevel;
    Event<int, int> OnChangeLevel;
    Event<std::string, int, int> OnCopyLevel;
    Event<> OnNew, OnStarCheck, OnMakeLevelInfo;
    Event<std::string> OnRandomGenerator, OnMakeUserItem;
    Event<> OnMakeUserLevelDataAndItemData, OnMakeUserLevelStarCount, OnMakeTreasureHuntLevelDifficulty;
    Event<bool, Texts> OnMakeUserLastLevelAndRetention;
    Event<Texts> OnMakeUserLevelDifficulty;
};
