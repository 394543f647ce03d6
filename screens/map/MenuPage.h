#pragma once

#include <string_view>

#include "engine/motion/Routine.h"
#include "framework/pages/BRPageHandler.h"
#include "widgets/GameButton.h"

class ItemCounter;

// What the level map and the two mode pages share: the backdrop, the top bar with the coins and the settings,
// the bottom menu with the shop and the awards, the markers on it, and the back key.
class MenuPage : public Brindle::BRPageHandler {
public:
    // An override must call this one.
    void OnWillEnter(const std::any& param) override;

protected:
    // The room between the bars on the shortest screen.
    static constexpr float kContentHeight = 780;

    virtual void BuildLayout() = 0;
    // The back key, when the page is at rest. It leads to the map.
    virtual void OnEscape() { OnClickQuit(); }
    // On entering, and whenever a dialog that the page opened has closed. An override must call this one.
    virtual void RefreshMarkers();

    // A layout's first call. It makes the camera, the canvas and the three objects below.
    void AddFrame(std::string_view backdrop);
    // The menu's places are counted from its middle.
    GameButton& AddMenuButton(ButtonAction action, std::string_view picture, std::string_view caption,
                              float place);
    void AddStoreButton(float place);
    void AddAchievementButton(float place);
    // A mode page's ribbon, and its menu of map, shop and awards.
    void AddModeFrame(std::string_view backdrop, std::string_view title);
    static Object& AddMarker(GameButton& button);

    // A handler's first line: plays the button sound and answers true, unless the page is busy or covered.
    bool AcceptPress() const;
    bool IsAtRest() const;
    void OpenDialog(std::string_view name, std::any param = {});

    // True at every entry; for the page's own animations.
    bool isClickable = true;
    Handle<Object> content;  // At the middle between the bars.
    Handle<Object> top;
    Handle<UiRect> bottom;  // Its lower edge is as low as a control may be.
    Handle<ItemCounter> coinCount;

private:
    void OnCreate() final;
    void Update() final;
    void PlaceBars();
    void BringWeekUpToDate();
    Routine CoNewWeek();

    void OnClickStore();
    void OnClickSettings();
    void OnClickAchievement();
    void OnClickQuit();

    Handle<Object> achievementNoti;
};
