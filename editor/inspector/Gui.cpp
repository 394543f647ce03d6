/*
 * Runs one ImGui context on the engine's input, textures and drawing. The constructor prepares the
 * font atlas, the key map and the style. In each frame BeginFrame copies the engine's input into
 * ImGui, and EndFrame hands every resulting draw command to a GuiBatch child. The batches stay
 * from frame to frame and are reused by position.
 */
#include "editor/inspector/Gui.h"

#include <imgui.h>

#include "editor/Desk.h"
#include "editor/Project.h"
#include "editor/inspector/Controls.h"
#include "editor/inspector/GuiBatch.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"

namespace {

constexpr const char* kFontFile = "Fonts/Dosis-SemiBold.otf";
constexpr float kFontSize = 21;
// The letters are drawn once, this much too large, and stay sharp as the window grows.
constexpr float kFontOversize = 2;
constexpr float kShortestFrame = 1e-4f;
constexpr int kBytesPerPixel = 4;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key{'a'}},
    {ImGuiKey_C, Key{'c'}},
    {ImGuiKey_V, Key{'v'}},
    {ImGuiKey_X, Key{'x'}},
    {ImGuiKey_Y, Key{'y'}},
    {ImGuiKey_Z, Key{'z'}},
};

std::string ReadFont() {
    std::optional<std::string> bytes = Resources::ReadText(kFontFile);
    if (!bytes) throw EditorError(std::string("The asset folder has no ") + kFontFile);
    return std::move(*bytes);
}

// The atlas reads the font's bytes where they lie and does not free them, so `font` must stay
// unchanged while the context lives. Gui keeps it as a member for this and destroys the context
// first.
void AddFont(ImFontAtlas& atlas, std::string& font, const Gui::AddTexture& addTexture) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    atlas.TexGlyphPadding = 2;
    // Rasterised at 21 * 2 = 42; FontGlobalScale of 1/2 brings it back to 21 points.
    atlas.AddFontFromMemoryTTF(font.data(), std::ssize(font), kFontSize * kFontOversize, &config);

    unsigned char* pixels = nullptr;
    glm::ivec2 size;
    atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    atlas.SetTexID(Controls::ToGui(addTexture(size, {pixels, pixels + size.x * size.y * kBytesPerPixel})));
}

// Only the mouse buttons obey `takesInput`; the pointer, the wheel and the keys are passed on
// regardless.
void FeedInput(ImGuiIO& io, bool takesInput) {
    const Input& input = Input::Get();
    const Vec2 pointer = Desk::FromScreen(input.Pointer());
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[ImGuiMouseButton_Left] = takesInput && input.IsHeld(MouseButton::Left);
    io.MouseDown[ImGuiMouseButton_Right] = takesInput && input.IsHeld(MouseButton::Right);
    io.MouseWheel = input.Wheel().y;
    io.KeyCtrl = input.IsHeld(Key::Control);
    io.KeyShift = input.IsHeld(Key::Shift);
    for (const auto& [guiKey, key] : kKeys) io.KeysDown[guiKey] = input.IsHeld(key);
}

}  // namespace

Gui::Gui(const AddTexture& addTexture) : font(ReadFont()), context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.FontGlobalScale = 1 / kFontOversize;
    // Each key serves as its own index into KeysDown, which is the index that FeedInput writes.
    for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = guiKey;
    AddFont(*io.Fonts, font, addTexture);
    Controls::SetStyle();
}

Gui::~Gui() {
    ImGui::DestroyContext(context);
}

void Gui::Type(const std::string& text) {
    if (IsLive()) ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
}

void Gui::BeginFrame(bool takesInput) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Desk::Size().x, Desk::Size().y};
    // ImGui demands a time step above zero, so a step of 0 becomes 0.0001.
    io.DeltaTime = std::max(World::DeltaTime(), kShortestFrame);
    FeedInput(io, takesInput);
    ImGui::NewFrame();
}

void Gui::EndFrame() {
    ImGui::Render();
    const ImDrawData& picture = *ImGui::GetDrawData();
    // Counts this frame's commands. If the last frame had 12 and this one has 9, batches 0 to 8
    // get new commands and 9 to 11 are emptied, because their old pointers no longer hold.
    std::size_t used = 0;
    for (const ImDrawList* list : std::span(picture.CmdLists, picture.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) Batch(used++).Show(list, &command);
    }
    while (used < batches.size()) batches[used++]->Show(nullptr, nullptr);
}

// `index` may be at most the number of batches, in which case one is added. EndFrame counts up
// from 0, so it never skips a place.
GuiBatch& Gui::Batch(std::size_t index) {
    if (index == batches.size()) batches.emplace_back(Owner().AddChild("batch").Add<GuiBatch>());
    return *batches[index];
}
