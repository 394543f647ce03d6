/*
 * Turns the inspector's events into work on package files and on the board. An action that changes
 * a file goes through File(), then reads the package again with LoadPackage and shows a level with
 * ShowLevel, so `editPackage` and the level numbers follow the file. Handlers count levels from 0,
 * except OnLevelLoad, which counts from 1 as `levelIndex` does. `saved` holds the level as it was
 * last shown, and unsaved changes are found by comparing it with the board. Handlers throw on
 * failure, and the Attempt around them turns the error into a log line.
 */
#include "editor/EditPage.h"

#include <algorithm>

#include "board/bubble/Bubble.h"
#include "data/VersionScore.h"
#include "data/levels/LevelValidation.h"
#include "editor/levels/LevelReport.h"
#include "editor/levels/PackageFile.h"
#include "editor/levels/StarScores.h"
#include "editor/logs/PlayLogTools.h"
#include "editor/painting/Palette.h"
#include "engine/core/Random.h"
#include "framework/BRSound.h"
#include "framework/pages/BRPageManager.h"
#include "screens/play/PlayPageParam.h"

namespace {

constexpr int kEpisodeCount = 100;
constexpr float kHuntCheckPause = 0.3f;

// Catches std::runtime_error and so EditorError with it; a std::logic_error or std::bad_alloc
// passes through to the caller.
void Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}

LevelData EmptyLevel() {
    return {.boardCondition = EditLevelConditions::Defaults()};
}

}  // namespace

// A new event needs a line here. Hooking up and unhooking both walk this table and so cannot drift
// apart.
template <class Visit>
void EditPage::ForEachAction(Visit visit) {
    visit(conditions->OnLevelLoad, &EditPage::OnLevelLoad);
    visit(conditions->OnDeleteLevel, &EditPage::OnDeleteLevel);
    visit(conditions->OnChangeLevel, &EditPage::OnChangeLevel);
    visit(conditions->OnNew, &EditPage::OnNew);
    visit(conditions->OnAdd, &EditPage::OnAdd);
    visit(conditions->OnSaveLevel, &EditPage::OnSaveLevel);
    visit(conditions->OnCopyLevel, &EditPage::OnCopyLevel);
    visit(conditions->OnStarCheck, &EditPage::OnClickStarCheck);
    visit(conditions->OnMakeLevelInfo, &EditPage::OnMakeLevelInfo);
    visit(conditions->OnRandomGenerator, &EditPage::OnRandomGenerator);
    visit(conditions->OnMakeUserLevelDataAndItemData, &EditPage::OnMakeUserLevelDataAndItemData);
    visit(conditions->OnMakeUserItem, &EditPage::OnMakeUserItem);
    visit(conditions->OnMakeUserLastLevelAndRetention, &EditPage::OnMakeUserLastLevelAndRetention);
    visit(conditions->OnMakeUserLevelStarCount, &EditPage::OnMakeUserLevelStarCount);
    visit(conditions->OnMakeUserLevelDifficulty, &EditPage::OnMakeUserLevelDifficulty);
    visit(conditions->OnMakeTreasureHuntLevelDifficulty, &EditPage::OnMakeTreasureHuntLevelDifficulty);
}

void EditPage::OnWillEnter(const std::any& /*param*/) {
    onWantsLandscape(true);
    FitToScreen();
    Brindle::BRSound::StopBGM(false);
    OnClickClear();
    ForEachAction([this]<class... Args>(Event<Args...>& event, void (EditPage::*handler)(Args...)) {
        event.Add(*this, [this, handler](Args... args) { Attempt([&] { (this->*handler)(args...); }); });
    });
    // On a later entry the package is read again and the same level shown: `levelIndex` 5 asks for
    // index 4. With no package yet, ShowLevel(0) gives a blank board.
    Attempt([this] {
        if (conditions->packageName.empty()) return ShowLevel(0);
        LoadPackage(conditions->packageName);
        ShowLevel(conditions->levelIndex - 1);
    });
}

void EditPage::OnWillLeave() {
    ForEachAction([this](auto& event, auto /*handler*/) { event.Remove(*this); });
}

void EditPage::OnDidLeave() {
    editCtrl->Delete();
    onWantsLandscape(false);
}

// The package and its levels.

PackageFile EditPage::File() const {
    return PackageFile::Open(project, conditions->packageName);
}

void EditPage::OpenPackage(const std::string& name) {
    Attempt([&] {
        LoadPackage(name);
        SwitchToLevel(0);
    });
}

void EditPage::LoadPackage(const std::string& name) {
    Log::Info("{}_package", name);
    const PackageFile file = PackageFile::Open(project, name);
    editPackage.Levels = file.GetLevels();
    isPlayedPackage = file.IsPlayed();
    // A reload passes the name already open and must not overwrite `prevPackageName` with it.
    // Since the reading comes first, a package that cannot be read leaves both names as they were.
    if (name != conditions->packageName)
        conditions->prevPackageName = std::exchange(conditions->packageName, name);
    conditions->levelLength = std::ssize(editPackage.Levels);
}

void EditPage::ReloadAndSwitchTo(int index) {
    LoadPackage(conditions->packageName);
    SwitchToLevel(index);
}

void EditPage::SwitchToLevel(int index) {
    editCtrl->ScrollToTop();
    ShowLevel(index);
}

// The nearest level that there is, or a blank one for an empty package.
void EditPage::ShowLevel(int index) {
    // With 20 levels, index 25 gives number 20 and -3 gives 1. With none, the limit of -1 wins
    // over 0 and the number is 0; taking the maximum last would give 1 and read past the empty
    // list.
    const int number = std::min(std::max(index, 0), conditions->levelLength - 1) + 1;
    conditions->levelIndex = number;
    const LevelData level = number > 0 ? editPackage.Levels[number - 1] : EmptyLevel();
    // Set before loading, so that after a failure the board is compared with this level's record
    // and not with that of the level before.
    saved = level;
    try {
        LoadLevel(level);
    } catch (const EditorError& error) {
        throw EditorError(fmt::format("{}, level {}: {}", File().Path(), number, error.what()));
    }
    // The board lists its entries in an order of its own, which is no change.
    saved = GetLevel();
    // Shown all the same, to be mended.
    if (const auto fault = FindRulesFault(level.boardCondition))
        throw EditorError(fmt::format("{}, level {}: {}", File().Path(), number, *fault));
}

void EditPage::LoadLevel(const LevelData& level) {
    OnClickClear();
    conditions->SetRules(level.boardCondition);
    editCtrl->LevelLoad(level);
}

LevelData EditPage::GetLevel() const {
    return {.bubbles = editCtrl->GetBubbles(), .boardCondition = conditions->Rules()};
}

bool EditPage::HasUnsavedChanges() const {
    return editCtrl->GetBubbles() != saved.bubbles || conditions->Rules() != saved.boardCondition;
}

void EditPage::OnLevelLoad(int index) {
    if (index < 1)
        throw EditorError(fmt::format("{}: levels count from 1, not from {}", File().Path(), index));
    // ShowLevel would bring 25 of 20 levels back to level 20, so a number out of range has to be
    // caught here.
    File().CheckIndex(editPackage.Levels, index - 1);
    SwitchToLevel(index - 1);
}

void EditPage::OnDeleteLevel(int index) {
    File().DeleteLevel(index);
    ReloadAndSwitchTo(index);
}

void EditPage::OnChangeLevel(int index, int index2) {
    File().ChangeLevel(index, index2);
    ReloadAndSwitchTo(index);
}

void EditPage::OnNew() {
    File().Append(EmptyLevel());
    // The new length is known only after this reload, so the last index cannot be passed to
    // ReloadAndSwitchTo beforehand.
    LoadPackage(conditions->packageName);
    SwitchToLevel(conditions->levelLength - 1);
}

void EditPage::OnAdd(int index) {
    File().Insert(index, EmptyLevel());
    ReloadAndSwitchTo(index);
}

void EditPage::OnSaveLevel(int index) {
    LevelData level = GetLevel();
    if (const auto fault = FindRulesFault(level.boardCondition))
        throw EditorError(
            fmt::format("{}: level {} is not saved, since {}", File().Path(), index + 1, *fault));
    // The scores go into this copy alone; the settings get them when ShowLevel puts the level,
    // read back from the file, on the board.
    FillStarScores(level);
    File().Update(index, level);
    LoadPackage(conditions->packageName);
    ShowLevel(index);
    Log::Info("Saved level {} of {}", conditions->levelIndex, conditions->packageName);
    // By now the level is written, so this only warns.
    if (const auto code = FindMisleadingCode(level))
        Log::Warning("{}, level {}: {}", File().Path(), conditions->levelIndex, *code);
}

void EditPage::OnCopyLevel(std::string fromPackageName, int fromLevelIndex, int toLevelIndex) {
    File().CopyLevel(PackageFile::Open(project, fromPackageName), fromLevelIndex, toLevelIndex);
    ReloadAndSwitchTo(toLevelIndex);
}

void EditPage::OnRandomGenerator(std::string patternName) {
    Log::Info("OnRandomGenerator : {}", patternName);
    // No file is touched. `levelIndex` stays, so OnClickPlay would save the pattern over the level
    // that was open.
    LoadLevel(GetPatternLevel(ReadPatternSets(project, patternName), Random::Game()));
    editCtrl->ScrollToTop();
}

// Painting and playing.

void EditPage::OnClickPalette(const PaletteButton& button) {
    editCtrl->currentBubble = button.AppliedTo(editCtrl->currentBubble);
    ShowCurrentBubble();
}

void EditPage::OnClickClear() {
    editCtrl->Init();
    ShowCurrentBubble();
}

void EditPage::OnClickPlay() {
    Attempt([this] {
        // Checked before the save, so a board that cannot be played leaves the file as it was. The
        // save must come before StartTestPlay, which takes the level from `editPackage` and not
        // from the board.
        if (const auto fault = FindLevelFault(GetLevel()))
            throw EditorError("The level cannot be played: " + *fault);
        OnSaveLevel(conditions->levelIndex - 1);
        StartTestPlay();
    });
}

// The play screen goes on from level to level, so its package ends before the first that cannot be played.
void EditPage::StartTestPlay() {
    // A copy, since the cut and the zeroed numbers below must not reach `editPackage`.
    testPackage = editPackage;
    std::vector<LevelData>& levels = testPackage.Levels;
    const int index = conditions->levelIndex - 1;
    const auto isUnplayable = [](const LevelData& level) { return FindLevelFault(level).has_value(); };
    // Playing level 5 with level 8 unplayable, the search starts at index 5, stops at index 7 and
    // leaves levels 1 to 7. Levels before the chosen one stay, so `index` still fits.
    levels.erase(std::find_if(levels.begin() + index + 1, levels.end(), isUnplayable), levels.end());
    // A level's number would bring the daily bonus, quests and booster lessons into the test.
    for (LevelData& level : levels) level.levelNumber = 0;
    Brindle::BRPageManager::Change("PlayPage", PlayPageParam::ForTestPlay(testPackage, levels[index]));
}

// Checks and batch tools.

void EditPage::OnClickStarCheck() {
    Log::Info("NotValid Level : {}", ListInvalidStarScores(editPackage.Levels));
}

Routine EditPage::CoCheckValidLevelForTreasureHunt() {
    std::string list;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
        co_await Seconds(kHuntCheckPause);
        for (const LevelData& level :
             PackageFile(project, PackageFile::EpisodeName(episode + 1)).GetLevels()) {
            // Numbers run on through the packages: if a package holds 20 levels, `num` 4 in the
            // third one is 2 * 20 + 4 + 1 = 45.
            if (!IsValidForTreasureHunt(level))
                list += fmt::format("{},", episode * PackageData::kLevelCount + level.num + 1);
        }
    }
    Log::Info("notValidLevels : {}", list);
}

int EditPage::GetVersionScore(std::string_view versionText) {
    return VersionScore(versionText).value_or(-1);
}

void EditPage::OnMakeLevelInfo() {
    tools.Start(project, MakeLevelInfo);
}

void EditPage::OnMakeUserLevelDataAndItemData() {
    tools.Start(project, PlayLogTools::MakeUserLevelDataAndItemData);
}

void EditPage::OnMakeUserItem(std::string adid) {
    // The tool may still run after this handler has returned, so the lambda holds its own copy of
    // the text.
    tools.Start(project, [=](const ToolRun& run) { PlayLogTools::MakeUserItem(run, adid); });
}

void EditPage::OnMakeUserLastLevelAndRetention(bool isMakeRetention, Texts installVersion) {
    tools.Start(project, [=](const ToolRun& run) {
        PlayLogTools::MakeUserLastLevelAndRetention(run, isMakeRetention, installVersion);
    });
}

void EditPage::OnMakeUserLevelStarCount() {
    tools.Start(project, PlayLogTools::MakeUserLevelStarCount);
}

void EditPage::OnMakeUserLevelDifficulty(Texts installVersion) {
    tools.Start(project,
                [=](const ToolRun& run) { PlayLogTools::MakeUserLevelDifficulty(run, installVersion); });
}

void EditPage::OnMakeTreasureHuntLevelDifficulty() {
    tools.Start(project, PlayLogTools::MakeTreasureHuntLevelDifficulty);
}
