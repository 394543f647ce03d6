/*
 * Draws the name of the current brush, the palette buttons and the list of controls. All of it is
 * rebuilt in each frame from the page's currentBubble, and a click goes to the page, which is the
 * only state it can change. A button stands for a change to the brush, not for a fixed bubble:
 * AppliedTo gives the bubble that would result, which serves both as the button's picture and as
 * the test for being chosen.
 */
#include "editor/inspector/PalettePanel.h"

#include <utility>

#include "editor/Desk.h"
#include "editor/EditPage.h"
#include "editor/inspector/Controls.h"
#include "editor/painting/Palette.h"

namespace {

constexpr int kColumns = 7;
constexpr float kButtonSize = 40.5f;
constexpr Vec2 kSpacing{4, 3};
constexpr float kChoiceNameLeft = 88;
constexpr float kMeaningLeft = 140;

constexpr std::pair<const char*, const char*> kBindings[] = {
    {"Left / right click", "paint / erase"}, {"hold Q", "the whole line"},
    {"hold W", "the ring around a cell"},    {"hold E or R", "a slant, / or \\"},
    {"hold D", "insert / delete two lines"}, {"Up, Down, wheel", "scroll"},
    {"Left, Right", "zoom out, in"},
};

// A button counts as chosen if applying it would change nothing. More than one can pass this test,
// so DrawChoice goes through all of them and does not stop at the first.
bool IsChosen(const PaletteButton& button, const BubbleData& choice) {
    return button.AppliedTo(choice) == choice;
}

void DrawChoice(const BubbleData& choice) {
    Controls::BeginPanel("choice", {{kChoiceNameLeft, 0}, {Desk::kPaletteWidth, Desk::kPreviewHeight}},
                         ImGuiWindowFlags_NoBackground);
    ImGui::Spacing();
    Controls::Note("Painting with");
    for (const PaletteButton& button : PaletteButtons())
        if (IsChosen(button, choice)) ImGui::TextUnformatted(button.label);
    ImGui::End();
}

void DrawButtons(EditPage& page) {
    // A copy, so that a click halfway through the loop does not make the remaining buttons compare
    // with another brush.
    const BubbleData choice = page.editCtrl->currentBubble;
    std::vector<std::pair<BubbleData, Rect>> pictures;
    std::string_view group;
    int column = 0;
    for (const PaletteButton& button : PaletteButtons()) {
        // The exchange stores the new group and returns the previous one, so a heading appears
        // whenever the group changes. Buttons of one group must therefore stand together in the
        // list.
        if (std::exchange(group, button.group) != button.group) {
            Controls::Heading(group);
            column = 0;
        }
        // Columns 0, 7, 14 and so on start a line. The count begins again after a heading, so that
        // the first button of a group does not join the heading's line.
        if (column++ % kColumns != 0) ImGui::SameLine();
        // The buttons have no text, so their identity comes from this label, which must be unique
        // in the panel.
        ImGui::PushID(button.label);
        const ImGuiCol face = IsChosen(button, choice) ? ImGuiCol_ButtonActive : ImGuiCol_Button;
        ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(face));
        if (ImGui::Button("", {kButtonSize, kButtonSize})) page.OnClickPalette(button);
        ImGui::PopStyleColor();
        ImGui::PopID();
        pictures.emplace_back(button.AppliedTo(choice), Controls::LastControl());
        Controls::Hint(button.label);
    }
    // After all the buttons, so that the texture changes only once.
    for (const auto& [bubble, area] : pictures) Controls::DrawBubble(bubble, area);
}

void DrawBindings() {
    ImGui::Spacing();
    Controls::Heading("Mouse and keys");
    for (const auto& [input, meaning] : kBindings) {
        ImGui::TextUnformatted(input);
        ImGui::SameLine(kMeaningLeft);
        Controls::Note(meaning);
    }
}

}  // namespace

void DrawPalettePanel(EditPage& page) {
    DrawChoice(page.editCtrl->currentBubble);
    Controls::BeginPanel("palette", {{0, Desk::kPreviewHeight}, {Desk::kPaletteWidth, Desk::Size().y}});
    // Applies to the buttons and the bindings alike, and must be popped before the panel ends.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {kSpacing.x, kSpacing.y});
    DrawButtons(page);
    DrawBindings();
    ImGui::PopStyleVar();
    ImGui::End();
}
