#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "framework/HandlerDirectory.h"
#include "framework/Singleton.h"
#include "framework/pages/BRPageHandler.h"
#include "framework/popups/BRPopupHandler.h"

namespace Brindle {

// Opens dialogs by name, each above those before it, and knows which are open. When it wakes it hides the
// dialogs among its object's children and registers them by their names.
class BRPopupManager : public Singleton<BRPopupManager> {
public:
    using CloseCallback = BRPopupHandler::CloseCallback;

    // What a dialog opens over: a page, or just the camera to draw it with. Without either it is an overlay.
    struct Host {
        Host(const BRPageHandler* page) : camera(page ? page->PageCamera() : nullptr) {}
        Host(const BRPageHandler& page) : Host(&page) {}
        Host(Camera* camera) : camera(camera) {}
        Host(std::nullptr_t) {}

        Camera* camera = nullptr;
    };

    // An unknown name and a dialog that is open already are errors that change nothing. The dialog still
    // counts as open while `closeCallback` runs.
    static void Show(std::string_view name, Host page, std::any param = {}, CloseCallback closeCallback = {});
    template <std::invocable<const std::any&> Callback>
    static void Show(std::string_view name, Host page, Callback closeCallback) {
        Show(name, page, {}, std::move(closeCallback));
    }

    // Closes it from outside. It stops counting as open at once; its callback follows its closing animation.
    static void Hide(std::string_view name, std::any result = {});

    static bool IsOpenedPopup(std::string_view name);
    // The open dialog that was opened last, or null.
    static BRPopupHandler* CurrentPopup();
    // Oldest first.
    static std::vector<BRPopupHandler*> OpenedPopups();

    // Null when there is no such dialog.
    static BRPopupHandler* Find(std::string_view name);
    // For a dialog that is built after the manager has woken.
    static void Register(BRPopupHandler& popup);

private:
    using Phase = BRPopupHandler::Phase;

    void Awake() override;
    void Open(BRPopupHandler& popup, Camera* camera, std::any param, CloseCallback closeCallback);
    void Forget(const BRPopupHandler& popup);
    int NextSortingOrder() const;

    HandlerDirectory<BRPopupHandler> popups;
    std::vector<Handle<BRPopupHandler>> openedPopups;
};

}  // namespace Brindle
