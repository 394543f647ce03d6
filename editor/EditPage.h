#pragma once

#include <functional>
#include <string>

#include "data/levels/PackageData.h"
#include "editor/EditLevelConditions.h"
#include "editor/ToolRunner.h"
#include "editor/painting/EditCtrl.h"
#include "framework/pages/BRPageHandler.h"

class PackageFile;
struct PaletteButton;

// The level editor's page: one level of one package on the painting board. It carries out the inspector's
// actions on the package files, starts the batch tools, and hands the level to the play screen for a test. An
// action that fails says why in the log, and changes no file.
class EditPage : public Brindle::BRPageHandler {
public:
    explicit EditPage(Project project) : project(std::move(project)) {}

    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override;
    void OnDidLeave() override;

    // Shows the package's first level. A name without a file is a new, empty package.
    void OpenPackage(const std::string& name);
    // Reads the package and leaves the board alone. Throws when the name or the file is bad.
    void LoadPackage(const std::string& name);
    void OnClickPalette(const PaletteButton& button);
    void OnClickClear();
    // Saves the level first.
    void OnClickPlay();
    // Logs the game's levels that have too few plain bubbles for a treasure hunt.
    Routine CoCheckValidLevelForTreasureHunt();

    // The editor keeps any draft; only a test play asks more of it.
    static bool IsValidLevel(const LevelData& /*level*/) { return true; }
    // Orders the versions in play logs; -1 for a text that is no version.
    static int GetVersionScore(std::string_view versionText);

    // The board and the settings as a level record.
    LevelData GetLevel() const;
    bool HasUnsavedChanges() const;
    // Whether the game plays the package last read, so that it must hold twenty levels.
    bool IsPlayedPackage() const { return isPlayedPackage; }

    const Project project;
    Handle<EditCtrl> editCtrl;
    Handle<EditLevelConditions> conditions;
    // Shows the palette's choice.
    Handle<Bubble> currentBubble;
    ToolRunner tools;
    // The page wants a landscape screen, and the game a portrait one. Raised while the screen is faded out.
    Event<bool> onWantsLandscape;

private:
    using Texts = EditLevelConditions::Texts;

    void OnCreate() override;
    void Update() override { FitToScreen(); }
    void FitToScreen();

    template <class Visit>
    void ForEachAction(Visit visit);

    void OnLevelLoad(int index);
    void OnDeleteLevel(int index);
    void OnChangeLevel(int index, int index2);
    void OnNew();
    void OnAdd(int index);
    void OnSaveLevel(int index);
    void OnCopyLevel(std::string fromPackageName, int fromLevelIndex, int toLevelIndex);
    void OnClickStarCheck();
    void OnMakeLevelInfo();
    void OnRandomGenerator(std::string patternName);
    void OnMakeUserLevelDataAndItemData();
    void OnMakeUserItem(std::string adid);
    void OnMakeUserLastLevelAndRetention(bool isMakeRetention, Texts installVersion);
    void OnMakeUserLevelStarCount();
    void OnMakeUserLevelDifficulty(Texts installVersion);
    void OnMakeTreasureHuntLevelDifficulty();

    PackageFile File() const;
    void ReloadAndSwitchTo(int index);
    // Another level, from its top. ShowLevel leaves the view where it is.
    void SwitchToLevel(int index);
    void ShowLevel(int index);
    void LoadLevel(const LevelData& level);
    void ShowCurrentBubble();
    void StartTestPlay();

    // As it was last read.
    PackageData editPackage;
    // The level on the board as its file has it.
    LevelData saved;
    // What the play screen plays from.
    PackageData testPackage;
    bool isPlayedPackage = false;
};
