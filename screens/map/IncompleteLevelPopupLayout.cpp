/*
 * Builds the replay panel: a heading with a count, a well with the scrolling list, and a message
 * group in the same well that the entry code shows only when no level is listed.
 */
#include "screens/map/IncompleteLevelPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void IncompleteLevelPopup::BuildLayout() {
    constexpr Vec2 kWellSize{490, 620};
    Object& panel = AddPanel("Replay", {560, 820});
    Label::Create(panel, "Levels with stars to win", Theme::kBody.Aligned(TextAlign::Left), {-56, 300},
                  {350, 44});
    Object& pill = Image::Create(panel, "panel_dark", {186, 300}, {112, 50}).Owner();
    incompleteLevelCount = Label::Create(pill, "0", Theme::kLight, {}, {92, 42});

    Object& well = Parts::Well(panel, {0, -50}, kWellSize);
    scroller = ScrollView::Create<ListView>(well, "scroller", {}, kWellSize - Vec2(12));
    scroller->spacing = 8;
    scroller->margin = 14;
    // The popup is the list's data source itself, giving it the number of cells, their size and
    // the cells.
    scroller->SetDataSource(*this);

    allThreeStarsText = Parts::Group(well, "allThreeStarsText");
    Parts::Picture(*allThreeStarsText, "mascot_happy", {0, 70}, 220);
    Label::Create(*allThreeStarsText, "Every level you have cleared\nhas all three stars!", Theme::kBody,
                  {0, -110}, {440, 90});
    AddCloseButton();
}
