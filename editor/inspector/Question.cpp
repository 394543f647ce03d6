/*
 * Keeps one pending action and shows a modal box until the user accepts or cancels it. The stored
 * action is itself the sign that a question is open, so Ask opens it and emptying the action
 * closes it.
 */
#include "editor/inspector/Question.h"

#include <utility>

#include "editor/inspector/Controls.h"

void Question::Ask(std::string newText, std::string newConsent, std::function<void()> newAction) {
    text = std::move(newText);
    consent = std::move(newConsent);
    action = std::move(newAction);
}

void Question::Draw() {
    constexpr const char* kId = "question";
    constexpr float kWidth = 400;
    if (!IsOpen()) return;
    // Opened here and not in Ask, because ImGui ties a popup's ID to the window and ID scope of
    // the call, and Ask is called from within other panels.
    if (!ImGui::IsPopupOpen(kId)) ImGui::OpenPopup(kId);
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({kWidth, 0});
    if (!ImGui::BeginPopupModal(kId, nullptr, ImGuiWindowFlags_NoDecoration)) return;

    Controls::Note(text, Color::White());
    ImGui::Spacing();
    const float width = Controls::ShareOfLine(2);
    const bool isYes = Controls::Button(consent.c_str(), width, Controls::kDanger);
    ImGui::SameLine();
    const bool isNo =
        ImGui::Button("Cancel", {width, 0}) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
    if (isYes || isNo) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();

    // Cancel wins if both happen in one frame. On consent the action is taken out before it runs,
    // so that it can ask a new question without having it wiped afterwards.
    if (isNo) action = nullptr;
    if (isYes && action) std::exchange(action, nullptr)();
}
