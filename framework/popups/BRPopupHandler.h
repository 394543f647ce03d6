#pragma once

#include <any>
#include <concepts>
#include <functional>

#include "engine/core/Object.h"
#include "framework/IHandler.h"

class Canvas;

namespace Brindle {

class IPopupAnimation;

// The base of every dialog. A dialog is built once, under the dialog manager's object, and from then on only
// shown and hidden. Each opening ends with exactly one call of its close callback.
class BRPopupHandler : public Component, public IHandler {
public:
    using CloseCallback = std::function<void(const std::any& result)>;

    // The first dialog's canvas order, and how far above it the next one lies. The orders between are the
    // dialog's own to use.
    static constexpr int kFirstSortingOrder = 100;
    static constexpr int kSortingOrderStep = 10;

    // The canvas on the dialog's object, which is added if it has none.
    Canvas& PopupCanvas();
    // The animation on the dialog's object, or null.
    IPopupAnimation* Animation() const;
    bool IsPlayingAnimation() const { return isPlayingAnimation; }
    // From Hide until the close callback has returned.
    bool IsClosing() const { return phase == Phase::Leaving || phase == Phase::Left; }

    // Opens it without the manager, which then does not count it as open.
    void Show(std::any param = {}, CloseCallback closeCallback = {});
    template <std::invocable<const std::any&> Callback>
    void Show(Callback closeCallback) {
        Show({}, std::move(closeCallback));
    }

    // From here on the dialog takes no input; `result` reaches the close callback after the closing
    // animation. Does nothing when it is closing or closed already.
    void Hide(std::any result = {});
    // The same for a caller that waits until it has closed.
    Routine CoHide(std::any result = {});

    void OnWillEnter(const std::any& /*param*/) override {}
    void OnDidEnter(const std::any& /*param*/) override {}
    void OnWillLeave() override {}
    void OnDidLeave() override {}

private:
    friend class BRPopupManager;

    enum class Phase { Closed, Open, Leaving, Left };

    Routine CoAnimateIn(std::any param);
    Routine CoAnimateOut();
    // Ends the closing here and now, wherever its animation stands.
    void FinishClosing();
    Canvas& RaiseShield();

    Phase phase = Phase::Closed;
    bool isPlayingAnimation = false;
    CloseCallback storedCallback;
    std::any storedResult;
    RoutineId opening;
    // Lies over the dialog while it closes, so that a second tap reaches neither it nor what is behind it.
    Handle<Canvas> shield;
};

}  // namespace Brindle
