/*
 * Keeps the registered dialogs by name and, in opening order, a list of those that count as open.
 * Show looks the name up, places the dialog's canvas on top and wraps the caller's callback, so
 * that the dialog leaves the list once that callback has run. Hide takes it off at once, so a
 * dialog can be absent from the list and still be playing its exit. Find returns null without a
 * manager, which is why Show and Hide use Instance() unchecked after it.
 */
#include "framework/popups/BRPopupManager.h"

#include "engine/ui/Canvas.h"

namespace Brindle {
namespace {

BRPopupHandler* FindOrReport(std::string_view name) {
    BRPopupHandler* popup = BRPopupManager::Find(name);
    if (!popup) Log::Error("There is no dialog named \"{}\"", name);
    return popup;
}

}  // namespace

void BRPopupManager::Show(std::string_view name, Host page, std::any param, CloseCallback closeCallback) {
    BRPopupHandler* popup = FindOrReport(name);
    if (!popup) return;
    // One that was closed from outside may still owe its last caller the result.
    if (!IsOpenedPopup(name) && popup->phase == Phase::Leaving) popup->FinishClosing();
    // Tested only after FinishClosing, whose callback may have opened this same dialog again.
    if (IsOpenedPopup(name)) return Log::Error("The dialog \"{}\" is open already", name);
    Instance()->Open(*popup, page.camera, std::move(param), std::move(closeCallback));
}

void BRPopupManager::Hide(std::string_view name, std::any result) {
    BRPopupHandler* popup = FindOrReport(name);
    if (!popup) return;
    popup->Hide(std::move(result));
    // Without an animation the dialog may already have closed and been reopened by its callback,
    // and a reopened one must stay listed.
    if (popup->IsClosing()) Instance()->Forget(*popup);
}

bool BRPopupManager::IsOpenedPopup(std::string_view name) {
    const BRPopupManager* manager = Instance();
    return manager && std::ranges::any_of(manager->openedPopups, [&](const BRPopupHandler* popup) {
               return popup && popup->Owner().Name() == name;
           });
}

BRPopupHandler* BRPopupManager::CurrentPopup() {
    const BRPopupManager* manager = Instance();
    return manager && !manager->openedPopups.empty() ? manager->openedPopups.back().Get() : nullptr;
}

std::vector<BRPopupHandler*> BRPopupManager::OpenedPopups() {
    const BRPopupManager* manager = Instance();
    if (!manager) return {};
    return {manager->openedPopups.begin(), manager->openedPopups.end()};
}

BRPopupHandler* BRPopupManager::Find(std::string_view name) {
    const BRPopupManager* manager = Instance();
    return manager ? manager->popups.Find(name) : nullptr;
}

void BRPopupManager::Register(BRPopupHandler& popup) {
    if (BRPopupManager* manager = Instance()) manager->popups.Register(popup);
}

void BRPopupManager::Awake() {
    popups.RegisterChildren(Owner());
}

void BRPopupManager::Open(BRPopupHandler& popup, Camera* camera, std::any param,
                          CloseCallback closeCallback) {
    // Listed before Show, so the dialog already counts as open when OnWillEnter runs.
    openedPopups.emplace_back(popup);
    Canvas& canvas = popup.PopupCanvas();
    canvas.sortingOrder = NextSortingOrder();
    canvas.SetCamera(camera);
    // The manager is held by handle, as it may be gone when the dialog closes.
    popup.Show(std::move(param), [manager = Handle<BRPopupManager>(this), &popup,
                                  callback = std::move(closeCallback)](const std::any& result) {
        if (callback) Log::Guard("a close callback", [&] { callback(result); });
        const bool reopened = popup.phase != Phase::Left;
        if (manager && !reopened) manager->Forget(popup);
    });
}

void BRPopupManager::Forget(const BRPopupHandler& popup) {
    std::erase(openedPopups, &popup);
}

// A dialog that is only running its callback does not count, so a chain of dialogs does not climb.
int BRPopupManager::NextSortingOrder() const {
    int order = BRPopupHandler::kFirstSortingOrder;
    // Goes through the registered dialogs, not just the listed ones, since one still playing its
    // exit is drawn too. With one open at 100 and another at 110, the result is 120.
    for (BRPopupHandler* popup : popups.All())
        if (popup && (popup->phase == Phase::Open || popup->phase == Phase::Leaving))
            order = std::max(order, popup->PopupCanvas().sortingOrder + BRPopupHandler::kSortingOrderStep);
    return order;
}

}  // namespace Brindle
