/*
 * Supplies the steps from which the loader builds the main scene: pages, then popups, then
 * start-up. The order matters, because the director in the last step opens pages and dialogs by
 * name, and they have to exist by then.
 */
#include "screens/MainScene.h"

#include "data/analytics/CrashlyticsInit.h"
#include "engine/ui/Canvas.h"
#include "framework/TextMeshEx.h"
#include "framework/effects/AnimateShine.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/Progression.h"
#include "screens/Director.h"
#include "screens/dialogs/Dialogs.h"
#include "screens/map/IncompleteLevelPopup.h"
#include "screens/map/LevelPage.h"
#include "screens/modes/TimeAttackPage.h"
#include "screens/modes/TreasureHuntLevelPage.h"
#include "screens/play/PlayPage.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

// The child's name is the key under which the page is opened, so it must match the text passed to
// BRPageManager::Change.
template <class Page>
void AddPage(Object& pageManager, std::string name) {
    pageManager.AddChild(std::move(name)).Add<Page>();
}

void AddPages(Object& scene, const GameOptions& options) {
    Object& manager = scene.AddChild("Pages").Add<Brindle::BRPageManager>().Owner();
    AddPage<PlayPage>(manager, "PlayPage");
    AddPage<LevelPage>(manager, "LevelPage");
    AddPage<TimeAttackPage>(manager, "TimeAttackPage");
    AddPage<TreasureHuntLevelPage>(manager, "TreasureHuntLevelPage");
    // The host's pages join the same manager, so `firstPage` can name one of them.
    if (options.addPages) options.addPages(manager);
}

void AddPopups(Object& scene) {
    Object& manager = scene.AddChild("Popups").Add<Brindle::BRPopupManager>().Owner();
    AddDialogs(manager);
    Dialog::Add<IncompleteLevelPopup>(manager, "IncompleteLevelPopup");
    Progression::AddToScene(scene, manager);
}

// What the player sees between asking to go on and an interstitial opening.
Object& AddLoadingAd(Object& scene) {
    constexpr float kSpinnerDegreesPerSecond = -300;
    // One order below the ads, so an interstitial covers the veil and spinner when it opens.
    Object& overlay = scene.AddChild("loadingAd").Add<Canvas>(Theme::kAdOrder - 1).Owner();
    Parts::Veil(overlay);
    Image::Create(overlay, "spinner").Owner().Add<Brindle::AnimateShine>(kSpinnerDegreesPerSecond);
    // Stays hidden until needed; the director passes the object on to AppState.
    overlay.SetActive(false);
    return overlay;
}

void AddStartUp(Object& scene, const GameOptions& options) {
    Object& startUp = scene.AddChild("Director");
    startUp.Add<Brindle::TextMeshEx>();
    startUp.Add<CrashlyticsInit>();
    startUp.Add<Director>(AddLoadingAd(scene), options.firstPage);
}

}  // namespace

// The lambdas hold their own copies of the options, because the loader runs them after this
// function has returned.
std::vector<SceneLoader::Step> MainSceneSteps(GameOptions options) {
    return {
        [options](Object& scene) { AddPages(scene, options); },
        AddPopups,
        [options](Object& scene) { AddStartUp(scene, options); },
    };
}
