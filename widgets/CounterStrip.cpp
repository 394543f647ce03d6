#include "widgets/CounterStrip.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/pages/BRPageManager.h"

namespace {

// Wide enough for any screen.
constexpr float kWidth = 4 * Canvas::kReferenceSize.x;
// How far it goes on above its line, behind any cutout.
constexpr float kOverhang = 200;
// The picture's lip and shade along its lower edge, which the page's bar must end above.
constexpr float kEdge = 12;

}  // namespace

void CounterStrip::Add(Object& counters, Object& layer, float depth) {
    Image& picture = Image::Create(layer, "bar_top");
    picture.GetRect().SetAnchor(Anchor::kTop);
    picture.Owner().SetActive(false);
    counters.Add<CounterStrip>(picture.GetRect(), depth);
}

void CounterStrip::OnEnable() {
    strip->Owner().SetActive(true);
}

void CounterStrip::OnDisable() {
    if (strip) strip->Owner().SetActive(false);
}

// The page's bar may change while the dialog is open, as when the window is resized.
void CounterStrip::LateUpdate() {
    float reach = depth;
    if (const Brindle::BRPageHandler* page = Brindle::BRPageManager::CurrentPage()) {
        const float barEdge = World::GetScreen().size.y - page->TopBarDepth();
        reach = std::max(reach, kEdge - strip->Owner().Parent()->GetRect()->ScreenToLocal({0, barEdge}).y);
    }
    strip->SetSize({kWidth, kOverhang + reach}).SetAnchoredPosition({0, (kOverhang - reach) / 2});
}
