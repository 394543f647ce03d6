/*
 * Builds the whole editor interface once per frame, between the Gui's BeginFrame and EndFrame.
 * Update draws the line numbers, the palette, the tabs, the log and last the open question. It
 * then works out from ImGui's state whether the board may use the mouse and the keys. The level
 * panel and the inspector share one Question, so an action asked for in the panel is confirmed in
 * the box that Update draws.
 */
#include "editor/inspector/Inspector.h"

#include "editor/Desk.h"
#include "editor/EditPage.h"
#include "editor/inspector/Controls.h"
#include "editor/inspector/Gui.h"
#include "editor/inspector/LogPanel.h"
#include "editor/inspector/PalettePanel.h"
#include "widgets/Theme.h"

namespace {

constexpr float kTabsHeight = 640;
constexpr float kLineNumberMargin = 34;

}  // namespace

// The level panel keeps a reference to `question`, which is declared before it and so is
// constructed first and destroyed later.
Inspector::Inspector(EditPage& page, Gui& gui, std::shared_ptr<LogPanel> log)
    : page(page), gui(gui), log(std::move(log)), levelPanel(page, question), toolsPanel(page) {}

void Inspector::Update() {
    gui.BeginFrame(page.InputEnabled());
    const Vec2 desk = Desk::Size();
    const float left = desk.x - Desk::kInspectorWidth;
    DrawLineNumbers();
    DrawPalettePanel(page);
    DrawTabs({{left, 0}, {desk.x, kTabsHeight}});
    DrawLog({{left, kTabsHeight}, desk});
    // Comes after the panels, so that a question they ask in this frame is already open here and
    // blocks the board below.
    question.Draw();

    const ImGuiIO& io = ImGui::GetIO();
    const bool isBoardFree = page.InputEnabled() && !question.IsOpen();
    // The mouse and the keys are decided apart: a pointer over a panel takes only the mouse from
    // the board, and a text field being edited takes only the keys.
    page.editCtrl->takesPointer = isBoardFree && !io.WantCaptureMouse;
    page.editCtrl->takesKeys = isBoardFree && !io.WantTextInput;
    gui.EndFrame();
}

void Inspector::DrawTabs(const Rect& area) {
    Controls::BeginPanel("inspector", area);
    if (ImGui::BeginTabBar("tabs")) {
        if (ImGui::BeginTabItem("  Level  ")) {
            ImGui::Spacing();
            levelPanel.Draw();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("  Tools  ")) {
            toolsPanel.Draw();
            ImGui::EndTabItem();
        }
        // EndTabBar and EndTabItem belong only to a Begin that returned true, whereas ImGui::End
        // is due in any case.
        ImGui::EndTabBar();
    }
    ImGui::End();
}

void Inspector::DrawLog(const Rect& area) {
    Controls::BeginPanel("log", area);
    if (page.tools.IsBusy()) {
        ImGui::ProgressBar(page.tools.Progress());
    } else {
        // As high as the bar, so that the log stays where it is.
        ImGui::AlignTextToFramePadding();
        Controls::Note("Log", Theme::kAqua);
    }
    log->Draw();
    ImGui::End();
}

// Every other line has room for its number however far the board is zoomed out.
void Inspector::DrawLineNumbers() {
    const ImU32 color = ImGui::GetColorU32(Controls::ToGui(Controls::kMuted));
    for (int line = 0; line < LevelGrid::kLines; line += 2) {
        const Vec2 cell = Desk::FromScreen(page.editCtrl->CellToScreen({0, line}));
        const std::string number = std::to_string(line);
        const ImVec2 size = ImGui::CalcTextSize(number.c_str());
        // Right-aligned, with the text's middle at the cell's height. For a cell at (400, 100) and
        // a text of 16 by 20, it starts at (400 - 34 - 16, 100 - 10) = (350, 90). The background
        // list keeps it behind the panels.
        ImGui::GetBackgroundDrawList()->AddText({cell.x - kLineNumberMargin - size.x, cell.y - size.y / 2},
                                                color, number.c_str());
    }
}
