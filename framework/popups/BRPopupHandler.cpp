/*
 * Takes a dialog through its phases: Show sets Open, Hide sets Leaving, and FinishClosing passes
 * through Left, while OnDidLeave and the callback run, to Closed. Entrance and exit are routines
 * around an optional animation; without one, Hide finishes within the call. Because hooks and
 * callbacks may themselves show or hide the dialog, the phase is set before they run, and Show and
 * FinishClosing read it again afterwards.
 */
#include "framework/popups/BRPopupHandler.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "framework/popups/IPopupAnimation.h"

namespace Brindle {

Canvas& BRPopupHandler::PopupCanvas() {
    auto* canvas = Owner().Get<Canvas>();
    return canvas ? *canvas : Owner().Add<Canvas>(kFirstSortingOrder);
}

IPopupAnimation* BRPopupHandler::Animation() const {
    return Owner().Get<IPopupAnimation>();
}

// The hooks are guarded throughout, so that a fault in one cannot leave a dialog that never closes.
void BRPopupHandler::Show(std::any param, CloseCallback closeCallback) {
    // A show during the exit ends that exit first, so the previous caller gets its result before
    // its callback is replaced.
    if (phase == Phase::Leaving) FinishClosing();
    if (phase == Phase::Left) Owner().SetActive(false);
    opening.Stop();

    phase = Phase::Open;
    storedCallback = std::move(closeCallback);
    PopupCanvas().inputEnabled = true;
    Owner().SetActive(true);
    Log::Guard("OnWillEnter", [&] { OnWillEnter(param); });
    // The canvas runs the routine, which thus survives the dialog's own StopAllRoutines.
    if (phase == Phase::Open) opening = PopupCanvas().StartRoutine(CoAnimateIn(std::move(param)));
}

Routine BRPopupHandler::CoAnimateIn(std::any param) {
    if (IPopupAnimation* animation = Animation()) {
        isPlayingAnimation = true;
        co_await animation->AnimationIn();
        isPlayingAnimation = false;
    }
    OnDidEnter(param);
}

void BRPopupHandler::Hide(std::any result) {
    if (phase != Phase::Open) return;
    phase = Phase::Leaving;
    storedResult = std::move(result);
    // An entrance cut short here never reaches OnDidEnter.
    opening.Stop();
    PopupCanvas().inputEnabled = false;
    Log::Guard("OnWillLeave", [&] { OnWillLeave(); });

    if (Animation()) {
        // Run by the shield, the closing reaches its end even if the dialog is deactivated meanwhile.
        RaiseShield().StartRoutine(CoAnimateOut());
    } else {
        Owner().SetActive(false);
        FinishClosing();
    }
}

Routine BRPopupHandler::CoHide(std::any result) {
    Hide(std::move(result));
    while (IsClosing()) co_await NextFrame();
}

Routine BRPopupHandler::CoAnimateOut() {
    isPlayingAnimation = true;
    co_await Animation()->AnimationOut();
    FinishClosing();
}

void BRPopupHandler::FinishClosing() {
    phase = Phase::Left;
    isPlayingAnimation = false;
    if (shield) shield->Owner().SetActive(false);

    // Both are moved out before anything is called, since a callback that shows the dialog again
    // stores new ones.
    const CloseCallback callback = std::exchange(storedCallback, nullptr);
    const std::any result = std::exchange(storedResult, {});
    Log::Guard("OnDidLeave", [&] { OnDidLeave(); });
    if (callback) Log::Guard("a close callback", [&] { callback(result); });

    // A Show from OnDidLeave or the callback has set Open, and deactivating now would hide that
    // new opening.
    const bool reopened = phase != Phase::Left;
    if (reopened) return;
    phase = Phase::Closed;
    Owner().SetActive(false);
}

Canvas& BRPopupHandler::RaiseShield() {
    if (!shield) {
        Object& object = Object::Create("[PopupShield]");
        shield = object.Add<Canvas>(kFirstSortingOrder);
        UiRect::Create(object, "Cover").Stretch().Owner().Add<Graphic>().SetPointerTarget(true);
    }
    // For a dialog at 100 this is 109: above the dialog, below the next one at 110.
    shield->sortingOrder = PopupCanvas().sortingOrder + kSortingOrderStep - 1;
    shield->SetCamera(PopupCanvas().GetCamera());
    shield->Owner().SetActive(true);
    return *shield;
}

}  // namespace Brindle
