/*
 * Runs page changes one after another. Change leaves its request in `waiting`; CoChange takes it,
 * awaits CoLeave for the old page and CoEnter for the new one, and repeats until no request is
 * left. `isChanging` prevents a second such loop. A page's input is off from the start of its
 * leaving, and comes on only when its entering is complete.
 */
#include "framework/pages/BRPageManager.h"

#include <utility>

#include "engine/motion/Routine.h"

namespace Brindle {

void BRPageManager::Change(std::string_view name, std::any param) {
    BRPageHandler* page = Find(name);
    if (!page) return Log::Error("There is no page named \"{}\"", name);

    // Find returned a page, so there is an instance to dereference.
    BRPageManager& manager = *Instance();
    // This overwrites a request that has not been taken yet: if B and then C are asked for while A
    // is entering, B is never shown.
    manager.waiting = Request{page, std::move(param)};
    if (!manager.isChanging) manager.StartRoutine(manager.CoChange());
}

BRPageHandler* BRPageManager::CurrentPage() {
    const BRPageManager* manager = Instance();
    return manager ? manager->currentPage.Get() : nullptr;
}

bool BRPageManager::IsPlayingTransition() {
    const BRPageManager* manager = Instance();
    return manager && manager->isPlayingTransition;
}

IPageTransition* BRPageManager::Transition() {
    const BRPageManager* manager = Instance();
    if (!manager) return nullptr;
    return manager->transition ? manager->transition.get() : manager->Owner().Get<IPageTransition>();
}

void BRPageManager::SetTransition(std::shared_ptr<IPageTransition> value) {
    if (BRPageManager* manager = Instance()) manager->transition = std::move(value);
}

BRPageHandler* BRPageManager::Find(std::string_view name) {
    const BRPageManager* manager = Instance();
    return manager ? manager->pages.Find(name) : nullptr;
}

void BRPageManager::Register(BRPageHandler& page) {
    if (BRPageManager* manager = Instance()) manager->pages.Register(page);
}

void BRPageManager::Awake() {
    pages.RegisterChildren(Owner());
}

Routine BRPageManager::CoChange() {
    isChanging = true;
    while (waiting) {
        // The request is taken out before any hook runs, so a Change made inside a hook is stored
        // as a new one and served by the next turn of the loop.
        Request request = *std::exchange(waiting, std::nullopt);
        // The first change has no page to leave. Changing to the current page leaves it and enters
        // it again.
        if (currentPage) co_await CoLeave(currentPage);
        co_await CoEnter(request.page, std::move(request.param));
    }
    isChanging = false;
}

// A page's hooks are guarded, so that a fault in one cannot leave the player before a screen without input.
Routine BRPageManager::CoLeave(Handle<BRPageHandler> page) {
    page->SetInputEnabled(false);
    Log::Guard("OnWillLeave", [&] { page->OnWillLeave(); });
    co_await CoTransition(&IPageTransition::TransitionOut);
    Log::Guard("OnDidLeave", [&] { page->OnDidLeave(); });
    // Hidden last, so that the transition and OnDidLeave still find the page active.
    page->Hide();
}

Routine BRPageManager::CoEnter(Handle<BRPageHandler> page, std::any param) {
    // Set before the transition, because CoTransition passes `currentPage` on: the old page on the
    // way out, the new one on the way in.
    currentPage = page;
    page->Show();
    page->SetInputEnabled(false);
    Log::Guard("OnWillEnter", [&] { page->OnWillEnter(param); });
    co_await CoTransition(&IPageTransition::TransitionIn);
    Log::Guard("OnDidEnter", [&] { page->OnDidEnter(param); });
    page->SetInputEnabled(true);
}

Routine BRPageManager::CoTransition(Routine (IPageTransition::*half)(BRPageHandler*)) {
    // It must outlive this half even if it is replaced meanwhile.
    const std::shared_ptr<IPageTransition> kept = transition;
    IPageTransition* playing = Transition();
    // Without a transition this half ends without waiting for a frame.
    if (!playing) co_return;
    isPlayingTransition = true;
    co_await (playing->*half)(currentPage);
    isPlayingTransition = false;
}

}  // namespace Brindle
