#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "tutorial/TutorialInfo.h"

class Label;
class Spotlight;
class TutorialPuzzleCtrl;

// Shows one tutorial over the play screen: its message, in the full panel with a demo board, and a light on
// the control that it is about. It is part of the play screen, not one of the dialog manager's dialogs: the
// host activates its object before `Show` and deactivates it in the close callback.
class TutorialPopup : public Component {
public:
    using CloseCallback = std::function<void(const TutorialInfo::Tutorial&)>;
    using Targets = std::vector<Handle<Object>>;

    // A hidden dialog that fills the page's canvas.
    static TutorialPopup& Create(Object& canvas);

    // The first target is the control to light up: an object with a UiRect or a Collider, on any canvas or in
    // the world. The light follows it wherever it moves.
    void Show(const TutorialInfo::Tutorial& tutorial, const Targets& gameObjects, CloseCallback callback);
    // Stops the demo at once; the close callback follows a moment later, and only once.
    void CloseTutorial();
    // Takes the backdrop and the light away.
    void Inactive();

private:
    void OnCreate() override;
    void BuildFullPanel();
    void BuildSmallPanel();
    void SetData(const Targets& gameObjects);
    void PopIn();
    void OnClickClose();
    Routine CoCloseTutorial();

    Handle<Spotlight> spotlight;
    Handle<Object> form;
    Handle<Object> full;
    Handle<Object> small;
    Handle<Label> fullDescription;
    Handle<Label> smallDescription;
    Handle<TutorialPuzzleCtrl> tutorialPuzzleCtrl;

    TutorialInfo::Tutorial tutorialInfo;
    CloseCallback closeCallback;
    bool isCloseable = false;
};
