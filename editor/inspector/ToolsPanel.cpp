/*
 * Draws buttons that start the level reports and the evaluation of play logs, each beside a note
 * on what it makes. The panel does no work of its own: it passes presses on to the page's
 * EditLevelConditions, where the options for the play logs are kept too. Only the text of the
 * version filter belongs to the panel.
 */
#include "editor/inspector/ToolsPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "editor/EditPage.h"
#include "editor/inspector/Controls.h"
#include "engine/util/Text.h"

using namespace Controls;

namespace {

// A tool's button, and beside it what the tool makes.
bool Tool(const char* label, const char* result) {
    constexpr float kButtonWidth = 176;
    const bool isPressed = ImGui::Button(label, {kButtonWidth, 0});
    ImGui::SameLine();
    Note(result);
    return isPressed;
}

}  // namespace

void ToolsPanel::Draw() {
    const EditLevelConditions& conditions = *page.conditions;
    // While a tool is busy, all the controls of this tab are disabled, those of DrawPlayLogTools
    // included, so no second one can be started from here.
    ImGui::BeginDisabled(page.tools.IsBusy());
    Heading("Levels");
    if (Tool("Check star scores", "of this package, in the log")) conditions.StarCheck();
    if (Tool("Level report", "LevelInfo/LevelInfo.csv")) conditions.MakeLevelInfo();
    if (Tool("Difficulty table", "difficulty.txt, from the .csv"))
        conditions.MakeTreasureHuntLevelDifficulty();
    DrawPlayLogTools();
    ImGui::EndDisabled();
}

void ToolsPanel::DrawPlayLogTools() {
    EditLevelConditions& conditions = *page.conditions;
    Heading("Play logs");
    Note(
        "These start from flurrylog.csv in the project's Assets/Data. Remove a table to have it made again.");
    if (Tool("Split the export", "userlog.csv, itemlog.csv")) conditions.MakeUserLevelDataAndItemData();
    if (Tool("Average stars", "levelStarCount.csv")) conditions.MakeUserLevelStarCount();

    ImGui::Separator();
    // The version filter goes to the two tools below it; the two above do not take it.
    DrawVersions();
    if (Tool("Average fails", "userLevelDifficulty.csv"))
        conditions.MakeUserLevelDifficulty(conditions.installVersion);
    if (Tool("First and last levels", "userLastLevel.csv"))
        conditions.MakeUserLastLevelAndRetention(conditions.isMakeRetention, conditions.installVersion);
    ImGui::Checkbox("with retentionA.csv and retentionB.csv", &conditions.isMakeRetention);

    ImGui::Separator();
    Field("Device id");
    ImGui::SetNextItemWidth(ShareOfLine(1));
    ImGui::InputText("##adid", &conditions.adid);
    if (Tool("One device's items", "itemlog_ID.csv")) conditions.MakeUserItem(conditions.adid);
}

void ToolsPanel::DrawVersions() {
    Field("Versions");
    ImGui::SetNextItemWidth(ShareOfLine(1));
    // True only in a frame in which the text was edited, so the filter is rebuilt on each change
    // and otherwise left alone.
    if (!ImGui::InputTextWithHint("##versions", "all, or some: 2.0.0 2.0.1", &versions)) return;

    // Works on a copy, so that the user's commas stay in the field.
    std::string words = versions;
    std::ranges::replace(words, ',', ' ');
    EditLevelConditions::Texts& filter = page.conditions->installVersion;
    filter.clear();
    // "2.0.0, 2.0.1" has two spaces once the comma is replaced, and the empty piece between them
    // is skipped, which leaves two versions. A blank field leaves the filter empty. The pieces
    // point into `words`, which must outlive the loop.
    for (const std::string_view version : Text::Split(words, ' '))
        if (!version.empty()) filter.emplace_back(version);
}
