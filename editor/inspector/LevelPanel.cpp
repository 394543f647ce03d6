/*
 * Draws the controls for the open package and its level, from top to bottom, and applies each edit
 * at once. The rules are edited in place in the page's EditLevelConditions, while loading, saving
 * and rearranging go through its methods or the page's. Actions that replace the board pass
 * through Leave, which runs them immediately or hands them to the shared Question to run in a
 * later frame. Levels are numbered from 1 on screen and from 0 in most calls, and Index converts
 * between the two.
 */
#include "editor/inspector/LevelPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <utility>

#include "board/kinds/BubbleColor.h"
#include "data/levels/LevelValidation.h"
#include "editor/EditPage.h"
#include "editor/inspector/Controls.h"
#include "editor/inspector/Question.h"
#include "editor/levels/PackageFile.h"

using namespace Controls;

namespace {

constexpr int kLevelsPerLine = 10;
constexpr int kHighestNumber = 999;
constexpr int kHighestScore = 99'999'999;
constexpr float kNumberWidth = 50;
constexpr float kActionWidth = 84;
constexpr float kUnchosenAlpha = 0.22f;
constexpr int kFixedBubblesPerLine = 7;

// The width that leaves room for `last` and the gap before it. With 300 left, a gap of 8 and a
// last control of 84, it gives 208.
float WidthBefore(float last) {
    return ImGui::GetContentRegionAvail().x - last - ImGui::GetStyle().ItemSpacing.x;
}

bool IsLit(const std::vector<int>& colors, int color) {
    return std::ranges::count(colors, color) > 0;
}

// The invisible button takes the click, and the bubble is then painted over its area. `id` must be
// unique within the current ID scope, since all these buttons share the label "color".
bool ColorButton(int id, int color, bool isChosen = true) {
    ImGui::PushID(id);
    const bool isPressed =
        ImGui::InvisibleButton("color", {ImGui::GetFrameHeight(), ImGui::GetFrameHeight()});
    ImGui::PopID();
    // Must be set before DrawBubble and popped after it, so that the fading touches only this
    // bubble.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, isChosen ? 1 : kUnchosenAlpha);
    // A file may give a first shot any code; it shows as the palette paints that code.
    const bool isCode = color >= 0 && color <= ColorCode::kRandom;
    DrawBubble({.c = isCode ? color : ColorCode::kRandom}, LastControl());
    ImGui::PopStyleVar();
    return isPressed;
}

}  // namespace

LevelPanel::LevelPanel(EditPage& page, Question& question)
    : page(page), conditions(*page.conditions), question(question) {}

// The place of the current level counted from 0: level 1 gives 0.
int LevelPanel::Index() const {
    return conditions.levelIndex - 1;
}

// Without unsaved changes the action runs right here, in the middle of drawing, and the controls
// that follow show its result. Otherwise it is kept until the user consents, so it must capture by
// value whatever does not outlive this call.
void LevelPanel::Leave(std::function<void()> action) {
    if (!page.HasUnsavedChanges()) return action();
    question.Ask("This level has changes that are not saved.", "Discard them", std::move(action));
}

void LevelPanel::Draw() {
    DrawPackage();
    DrawLevels();
    DrawRearranging();
    DrawRules();
    DrawBoardActions();
    DrawState();
}

void LevelPanel::PickPackage(const char* id, const std::string& shown, float width, std::string& picked) {
    ImGui::SetNextItemWidth(width);
    if (!ImGui::BeginCombo(id, shown.c_str(), ImGuiComboFlags_HeightLarge)) return;
    // The names are read only when the list opens, not in every frame. Both package lists can
    // share `packageNames`, because each refills it on opening.
    if (ImGui::IsWindowAppearing()) packageNames = PackageFile::Names(page.project);
    for (const std::string& name : packageNames) {
        const bool isShown = name == shown;
        if (ImGui::Selectable(name.c_str(), isShown)) picked = name;
        if (isShown) ImGui::SetItemDefaultFocus();
    }
    ImGui::EndCombo();
}

void LevelPanel::DrawPackage() {
    Field("Package");
    const float width = ShareOfLine(2);
    // Stays empty unless a package is picked or a name is entered in this frame; both ways then
    // lead to the one Leave below.
    std::string name;
    PickPackage("##package", conditions.packageName, width, name);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(width);
    if (ImGui::InputTextWithHint("##new", "or type a name", &newPackageName,
                                 ImGuiInputTextFlags_EnterReturnsTrue))
        name = std::exchange(newPackageName, {});
    Hint("Enter opens it. In a level folder without a package list, a new name starts an empty package.");
    if (!name.empty()) Leave([this, name] { page.OpenPackage(name); });
}

void LevelPanel::DrawLevels() {
    const float width = ShareOfLine(kLevelsPerLine);
    for (int number = 1; number <= conditions.levelLength; ++number) {
        // Levels 1, 11, 21 and so on start a line; the others continue it.
        if (number % kLevelsPerLine != 1) ImGui::SameLine();
        const std::string label = std::to_string(number);
        const bool isPressed = number == conditions.levelIndex ? Button(label.c_str(), width, kChosen)
                                                               : ImGui::Button(label.c_str(), {width, 0});
        // `number` is copied, because the loop has moved on by the time a confirmed action runs.
        if (isPressed) Leave([this, number] { conditions.LoadLevel(number); });
    }
    if (conditions.levelLength == 0) Note("No levels yet. Paint one and save it.");
    // The warning about the number of levels is shown only for the package that is played.
    const auto countFault = PackageFile::FindCountFault(conditions.levelLength);
    if (page.IsPlayedPackage() && countFault) Note(fmt::format("It {}.", *countFault), kWarning);
}

void LevelPanel::DrawRearranging() {
    const float third = ShareOfLine(3);
    if (ImGui::Button("New at the end", {third, 0})) Leave([this] { conditions.New(); });
    // With no levels there is nothing to insert before, delete, swap or replace. Only "New at the
    // end" stays usable, and the disabled part lasts to the EndDisabled at the end.
    ImGui::BeginDisabled(conditions.levelLength == 0);
    ImGui::SameLine();
    if (ImGui::Button("Add before this", {third, 0})) Leave([this] { conditions.Add(Index()); });
    ImGui::SameLine();
    // Deleting and copying ask every time, even without unsaved changes, so they use the question
    // directly and not Leave.
    if (Button("Delete", third, kDanger))
        question.Ask(fmt::format("Delete level {} of {}? The later levels move up, and there is no undo.",
                                 conditions.levelIndex, conditions.packageName),
                     "Delete", [this] { conditions.DeleteLevel(Index()); });

    Field("Swap with");
    IntInput("##swap", swapNumber, 1, kHighestNumber, WidthBefore(kActionWidth), 1);
    ImGui::SameLine();
    // Both places count from 0, so an entered 5 is passed as 4. The action reads the numbers when
    // it runs.
    if (ImGui::Button("Swap", {kActionWidth, 0}))
        Leave([this] { conditions.ChangeLevel(Index(), swapNumber - 1); });

    Field("Copy from");
    // Until another package is chosen, copying starts from the open one.
    if (conditions.copyPackage.empty()) conditions.copyPackage = conditions.packageName;
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Leaves room for two controls, the number and the button, and the gap between them;
    // WidthBefore takes off the gap in front of them.
    PickPackage("##from", conditions.copyPackage, WidthBefore(kNumberWidth + gap + kActionWidth),
                conditions.copyPackage);
    ImGui::SameLine();
    IntInput("##copy", copyNumber, 1, kHighestNumber, kNumberWidth);
    ImGui::SameLine();
    if (ImGui::Button("Copy", {kActionWidth, 0}))
        question.Ask(fmt::format("Replace level {} of {} with level {} of {}?", conditions.levelIndex,
                                 conditions.packageName, copyNumber, conditions.copyPackage),
                     "Replace",
                     [this] { conditions.CopyLevel(conditions.copyPackage, copyNumber - 1, Index()); });
    ImGui::EndDisabled();
}

void LevelPanel::DrawRules() {
    Heading("Rules");
    Field("Moves");
    IntInput("##moves", conditions.move, 1, kHighestNumber, WidthBefore(kActionWidth), 1);
    ImGui::SameLine();
    if (ImGui::Button("Reset", {kActionWidth, 0})) conditions.Init();
    Hint("Gives all the rules the values of a new level.");
    DrawColors();
    DrawFixedBubbles();

    Field("Star scores");
    const float width = ShareOfLine(LevelData::kMaxStars);
    std::vector<int>& scores = conditions.starScore;
    for (int star = 0; star < LevelData::kMaxStars; ++star) {
        if (star > 0) ImGui::SameLine();
        // A level may have fewer scores than there are stars; the missing ones show as 0. The list
        // gets its full length only on an edit, so merely showing it changes nothing.
        int score = star < std::ssize(scores) ? scores[star] : 0;
        IntInput(fmt::format("##star{}", star).c_str(), score, 0, kHighestScore, width);
        if (ImGui::IsItemEdited()) {
            scores.resize(LevelData::kMaxStars);
            scores[star] = score;
        }
        Hint(star == 0 ? "Saving sets this to 10 for each bubble." : "Saving estimates a score that is 0.");
    }
}

void LevelPanel::DrawColors() {
    Field("Colours");
    std::vector<int>& colors = conditions.color;
    for (int color = 0; color < ColorCode::kColorCount; ++color) {
        // A press on a lit colour erases it; if nothing was erased, the colour was unlit and is
        // added at the end. With {0, 2}, pressing 2 leaves {0}, and pressing 1 gives {0, 2, 1}.
        if (ColorButton(color, color, IsLit(colors, color)) && std::erase(colors, color) == 0)
            colors.push_back(color);
        Hint("The shooter, random bubbles and groups draw from the lit colours.");
        ImGui::SameLine();
    }
    ImGui::SetCursorPosX(ImGui::GetContentRegionMax().x - kActionWidth);
    if (ImGui::Button("Random", {kActionWidth, 0})) conditions.SetRandomColor();
}

void LevelPanel::DrawFixedBubbles() {
    Field("First shots");
    const float left = ImGui::GetCursorPosX();
    std::vector<int>& shots = conditions.fixedBubble;
    const std::vector<int>& colors = conditions.color;
    // The shots are numbered from 0 like the buttons in DrawColors, so without a scope of their
    // own their IDs would clash.
    ImGui::PushID("shots");
    for (int i = 0; i < std::ssize(shots); ++i) {
        // Taken before the click is handled, because erasing the last shot leaves nothing at `i`
        // for the hint to look at.
        const bool isLit = IsLit(colors, shots[i]);
        if (ColorButton(i, shots[i], isLit)) shots.erase(shots.begin() + i);
        Hint(isLit ? "Click to remove." : "The level has no such colour. Click to remove.");
        // After the seventh shot the row goes on below the first one, to the right of the label,
        // and not at the panel's edge.
        if ((i + 1) % kFixedBubblesPerLine == 0)
            ImGui::SetCursorPosX(left);
        else
            ImGui::SameLine();
    }
    if (ImGui::Button("+", {ImGui::GetFrameHeight(), 0})) ImGui::OpenPopup("add");
    Hint("Fixes the colour of the shooter's next ball.");
    // The shooter draws only the level's colours.
    if (ImGui::BeginPopup("add")) {
        if (colors.empty()) ImGui::TextUnformatted("Light a colour first.");
        for (int color = 0; color < ColorCode::kColorCount; ++color) {
            if (!IsLit(colors, color)) continue;
            if (ColorButton(color, color)) {
                shots.push_back(color);
                ImGui::CloseCurrentPopup();
            }
            ImGui::SameLine();
        }
        ImGui::EndPopup();
    }
    ImGui::PopID();
}

void LevelPanel::DrawBoardActions() {
    Heading("Board");
    Field("Pattern sets");
    const auto names = GeneratorPackageNames();
    // The enum's value is used as the index into `names`, so the two must keep the same order,
    // starting from 0.
    int choice = static_cast<int>(conditions.selectGeneratorPackageName);
    ImGui::SetNextItemWidth(WidthBefore(kActionWidth));
    ImGui::Combo("##patterns", &choice, names.data(), std::ssize(names));
    conditions.selectGeneratorPackageName = static_cast<GENERATOR_PACKAGE_NAME>(choice);
    ImGui::SameLine();
    // Generating and clearing replace what is on the board, so they go through Leave; saving does
    // not.
    if (ImGui::Button("Generate", {kActionWidth, 0})) Leave([this] { conditions.RandomGenerator(); });

    const float third = ShareOfLine(3);
    if (ImGui::Button("Clear", {third, 0})) Leave([this] { page.OnClickClear(); });
    ImGui::SameLine();
    if (Button("Save", third, kChosen)) conditions.SaveLevel(Index());
    ImGui::SameLine();
    if (Button("Save and play", third, kGo)) page.OnClickPlay();
}

void LevelPanel::DrawState() {
    const LevelData level = page.GetLevel();
    // Lines count from 0, so a last bubble at y = 11 means 12 lines. This relies on the list
    // ending with a bubble of the lowest line. Without a board, back() is not called.
    const int lines = level.HasBoard() ? level.bubbles.back().y + 1 : 0;
    Note(fmt::format("Bubbles: {}     Lines: {}   ", level.bubbles.size(), lines));
    if (page.HasUnsavedChanges()) {
        ImGui::SameLine();
        Note("Not saved", kWarning);
    }
    if (const auto fault = FindLevelFault(level)) Note(fmt::format("Not playable: {}.", *fault), kWarning);
    if (const auto code = FindMisleadingCode(level)) Note(fmt::format("Mend: {}.", *code), kWarning);
}
