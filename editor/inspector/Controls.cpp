/*
 * Wraps ImGui calls for the inspector: one style and palette, captioned fields, coloured buttons,
 * clamped numbers and pictures of bubbles. SetStyle fills the shared look; helpers that need
 * another colour push it and pop it before they return, so the style stack stays balanced.
 * BeginPanel leaves its window open for the caller to fill. Hint and LastControl speak of the
 * control drawn just before them.
 */
#include "editor/inspector/Controls.h"

#include "board/bubble/BubbleLooks.h"
#include "engine/core/Resources.h"
#include "widgets/Theme.h"

namespace Controls {
namespace {

constexpr float kLabelWidth = 122;
constexpr float kPictureShare = 0.9f;

constexpr Color kPanel = Color::Hex(0x211d42);
constexpr Color kWell = Color::Hex(0x16132f);
constexpr Color kRaised = Color::Hex(0x3a3470);
constexpr Color kHovered = Color::Hex(0x4d4594);

constexpr std::pair<ImGuiCol, Color> kColors[] = {
    {ImGuiCol_Text, Color::Hex(0xf3efff)},
    {ImGuiCol_TextDisabled, kMuted},
    {ImGuiCol_WindowBg, kPanel},
    {ImGuiCol_PopupBg, Color::Hex(0x2b2655)},
    {ImGuiCol_Border, kRaised},
    {ImGuiCol_Separator, kRaised},
    {ImGuiCol_FrameBg, kWell},
    {ImGuiCol_FrameBgHovered, kRaised},
    {ImGuiCol_FrameBgActive, kRaised},
    {ImGuiCol_Button, kRaised},
    {ImGuiCol_ButtonHovered, kHovered},
    {ImGuiCol_ButtonActive, kChosen},
    {ImGuiCol_Header, kChosen},
    {ImGuiCol_HeaderHovered, kHovered},
    {ImGuiCol_Tab, kWell},
    {ImGuiCol_TabHovered, kHovered},
    {ImGuiCol_TabActive, kChosen},
    {ImGuiCol_ScrollbarBg, Color::Clear()},
    {ImGuiCol_ScrollbarGrab, kHovered},
    {ImGuiCol_CheckMark, Theme::kAqua},
    {ImGuiCol_PlotHistogram, kGo},
    {ImGuiCol_ModalWindowDimBg, Theme::kNight.WithAlpha(0.6f)},
};

void DrawLayer(const LayerLook& layer, Vec2 center, float zoom) {
    const Sprite* sprite = Resources::GetSprite(layer.sprite);
    if (!sprite) return;
    const Rect area = Rect::Around(center, sprite->size * layer.scale * zoom);
    const Rect& uv = sprite->region.uv;
    ImGui::GetWindowDrawList()->AddImage(ToGui(sprite->region.texture), {area.min.x, area.min.y},
                                         {area.max.x, area.max.y}, {uv.min.x, uv.min.y}, {uv.max.x, uv.max.y},
                                         ImGui::GetColorU32(ToGui(layer.tint)));
}

}  // namespace

void SetStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {16, 10};
    style.FramePadding = {8, 4};
    style.ItemSpacing = {6, 6};
    style.WindowBorderSize = 0;
    style.FrameRounding = style.TabRounding = style.GrabRounding = style.PopupRounding = 6;
    for (const auto& [part, color] : kColors) style.Colors[part] = ToGui(color);
}

ImVec4 ToGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

ImTextureID ToGui(TextureId texture) {
    // By way of uintptr_t, since an integer and a pointer may differ in width; FromGui undoes it.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

TextureId FromGui(ImTextureID texture) {
    return static_cast<TextureId>(reinterpret_cast<std::uintptr_t>(texture));
}

void BeginPanel(const char* name, const Rect& area, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos({area.min.x, area.min.y});
    ImGui::SetNextWindowSize({area.Size().x, area.Size().y});
    // The caller must call ImGui::End, whatever Begin returns.
    ImGui::Begin(name, nullptr,
                 flags | ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
}

void Heading(std::string_view text) {
    ImGui::Spacing();
    Note(text, Theme::kAqua);
}

void Note(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToGui(color));
    ImGui::PushTextWrapPos();
    // Passing the end lets a view without a closing zero work, and a % in the text is drawn as it
    // stands.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void Field(const char* label) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine(kLabelWidth);
}

void Hint(const char* text) {
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

float ShareOfLine(int count) {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Controls and the gaps between them fill the line: 300 wide with gaps of 6, 3 controls get
    // 306 / 3 - 6 = 96 each. `count` must not be 0.
    return (ImGui::GetContentRegionAvail().x + gap) / static_cast<float>(count) - gap;
}

bool Button(const char* label, float width, Color color) {
    constexpr float kHoverLight = 0.15f;
    ImGui::PushStyleColor(ImGuiCol_Button, ToGui(color));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToGui(Lerp(color, Color::White(), kHoverLight)));
    const bool isPressed = ImGui::Button(label, {width, 0});
    ImGui::PopStyleColor(2);
    return isPressed;
}

void IntInput(const char* id, int& value, int lowest, int highest, float width, int step) {
    ImGui::SetNextItemWidth(width);
    // Clamped only on an edit, so a value that comes in outside the range stays until someone
    // changes it. `lowest` must not exceed `highest`.
    if (ImGui::InputInt(id, &value, step)) value = std::clamp(value, lowest, highest);
}

void DrawBubble(const BubbleData& bubble, const Rect& area) {
    BubbleLook look = LookOf(bubble);
    if (look.hasRocket) look.main.sprite = KindSprite(BubbleType::Firecracker);
    // A bubble without a main sprite is measured by its overlay; if the sprite to measure is not
    // found, nothing is drawn.
    const Sprite* main =
        Resources::GetSprite(look.main.sprite.empty() ? look.overlay.sprite : look.main.sprite);
    if (!main) return;
    // The longer side fills 0.9 of the area's height: 80 in an area 40 high gives 0.45. The layers
    // share this zoom and so keep their proportions.
    const float zoom = area.Size().y * kPictureShare / std::max(main->size.x, main->size.y);
    // Drawn from the bottom up, the overlay last.
    for (const LayerLook& layer : {look.inner, look.main, look.overlay})
        DrawLayer(layer, area.Center(), zoom);
}

// Holds until the next control is drawn; DrawBubble only adds images to the draw list and does not
// count as one.
Rect LastControl() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {{min.x, min.y}, {max.x, max.y}};
}

}  // namespace Controls
