#include "app/Wiring.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/pages/BRPageManager.h"
#include "platform/services/DesktopServices.h"

namespace {

void ShowTitle() {
    Object& page = Object::Create("TitlePage");
    page.Add<Canvas>(0);
    Image::Create(page, "backdrop_lagoon").GetRect().Stretch();
    Image::Create(page, "logo");
    Brindle::BRPageManager::Register(page.Add<Brindle::BRPageHandler>());
    Brindle::BRPageManager::Change(page.Name());
}

}  // namespace

void WireGame(World& world, const WiringOptions& options) {
    ProvideDesktopServices(world, {.isBlocking = options.waitsForFetch});
    if (options.beforeScene) options.beforeScene();
    ShowTitle();
}
