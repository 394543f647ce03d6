#pragma once

#include "engine/core/Object.h"

class Image;

// One day of the daily-bonus calendar: its number, its reward, and whether it was taken, missed or is today.
class DailyItem : public Component {
public:
    static DailyItem& Create(Object& parent, int index, Vec2 position, Vec2 size);

    void SetUI(int index, int receiveIndex, int todayIndex);
    void InactiveToday() { ShowToday(false, false); }

private:
    void ShowToday(bool isToday, bool isWaiting);

    Handle<Image> card;
    Handle<Image> picture;
    Handle<Object> todayEffect;
    Handle<Object> check;
    Handle<Object> miss;
};
