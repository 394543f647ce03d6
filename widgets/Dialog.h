#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "framework/popups/BRPopupHandler.h"
#include "widgets/GameButton.h"

class CanvasGroup;
class ItemCounter;
class ItemCounterRow;

// The base of the game's dialogs: the veil, the window that pops up and shrinks away, the back key, and the
// guard that keeps a second press from acting while a first one still does.
class Dialog : public Brindle::BRPopupHandler {
public:
    // Adds a hidden dialog to the dialog manager's object.
    template <class T, class... Args>
    static T& Add(Object& manager, std::string name, Args&&... args) {
        Object& object = manager.AddChild(std::move(name));
        object.SetActive(false);
        return object.Add<T>(std::forward<Args>(args)...);
    }

    // Opens a dialog over the current page unless it is open already; false when it is.
    static bool Open(std::string_view name, std::any param = {}, CloseCallback closeCallback = {});

protected:
    // The tallest panel that clears the counters above it and the ad banner below it.
    static constexpr float kTallestPanel = 860;

    virtual void BuildLayout() = 0;
    // The back key, when this is the top dialog and at rest. It acts as the close button.
    virtual void OnEscape() { OnClickClose(); }
    // Closes without a result.
    virtual void OnClickClose();
    // Opens the shop on top.
    void OnClickStore();
    // An override must call this one.
    void OnEnable() override;

    // For layouts: what pops up, at the middle of the screen, and what fills the screen and fades with the
    // veil.
    Object& Window() const { return *window; }
    Object& Surround() const { return *surround; }
    // A line over both along the top of the screen, below any cutout, for counters to hang from.
    Object& Header() const { return *header; }
    // A cream panel in the window, with a ribbon whose text is `title`. Leave its top 70 units to the ribbon.
    Object& AddPanel(std::string_view text, Vec2 size);
    // At the panel's top right corner.
    GameButton& AddCloseButton();
    // At the header's left end. It stands on a strip (see CounterStrip), which comes and goes with it.
    ItemCounter& AddCoinCounter();
    // The player's coins and boosters along the header, on a strip in the same way.
    ItemCounterRow& AddCounterRow();
    // The same, following the balance, with a plus button for the shop.
    void AddWallet();

    bool IsClickable() const { return isClickable && holds == 0 && !IsClosing(); }
    // A handler's first line: plays the button sound and answers true, unless presses are ignored just now.
    bool AcceptPress() const;
    // These three ignore presses until what they show has gone.
    void WatchVideo(std::function<void()> onWatched, std::function<void()> onEnded = {});
    void HideAfterInterstitial(std::any result);
    void OpenOnTop(std::string_view name, std::any param = {});

    // True at every opening; for the dialog's own animations.
    bool isClickable = true;
    Handle<Label> title;

private:
    void OnCreate() final;
    void Update() final;

    Handle<Object> window;
    Handle<Object> surround;
    Handle<Object> header;
    // Behind the window, for the counters' strips.
    Handle<Object> strips;
    Handle<Object> panel;
    int holds = 0;
};
