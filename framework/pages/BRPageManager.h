#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/HandlerDirectory.h"
#include "framework/Singleton.h"
#include "framework/pages/BRPageHandler.h"
#include "framework/pages/IPageTransition.h"

namespace Brindle {

// Shows one page at a time. When it wakes it hides the pages among its object's children and registers them
// by their names. There is no history: each page knows where its back key leads.
class BRPageManager : public Singleton<BRPageManager> {
public:
    // Without a transition the change is over when this returns. An unknown name is an error that changes
    // nothing. A change that is asked for during another follows it; of several, only the last.
    static void Change(std::string_view name, std::any param = {});

    // The page that was entered last, from its OnWillEnter on. Null before the first change.
    static BRPageHandler* CurrentPage();
    static bool IsPlayingTransition();

    // When none is set, one on the manager's own object serves. May be null.
    static IPageTransition* Transition();
    static void SetTransition(std::shared_ptr<IPageTransition> value);

    // Null when there is no such page.
    static BRPageHandler* Find(std::string_view name);
    // For a page that is built after the manager has woken.
    static void Register(BRPageHandler& page);

private:
    struct Request {
        Handle<BRPageHandler> page;
        std::any param;
    };

    void Awake() override;
    Routine CoChange();
    Routine CoLeave(Handle<BRPageHandler> page);
    Routine CoEnter(Handle<BRPageHandler> page, std::any param);
    Routine CoTransition(Routine (IPageTransition::*half)(BRPageHandler*));

    HandlerDirectory<BRPageHandler> pages;
    Handle<BRPageHandler> currentPage;
    std::optional<Request> waiting;
    bool isChanging = false;
    bool isPlayingTransition = false;
    std::shared_ptr<IPageTransition> transition;
};

}  // namespace Brindle
