#pragma once

#include <array>
#include <span>
#include <string>

#include "data/player/ItemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class ParticleSystem;

// A chest that covers the clear dialog, rattles, springs open and lets its items rise. It grants nothing.
class RewardChest : public Component {
public:
    static constexpr float kOpenTime = 1.5f;

    // Fills `parent`, hidden.
    static RewardChest& Create(Object& parent);

    // `grade` is "wood", "silver" or "gold". It shows two items at most.
    void Open(std::string_view grade, std::span<const ItemInfo> items);
    void SetAmount(int index, int amount);
    Object& Icon(int index) const { return slots.at(index).icon->Owner(); }

private:
    struct ItemSlot {
        Handle<Object> object;
        Handle<Image> icon;
        Handle<Label> amount;
    };

    void OnCreate() override;
    void PoseOpening(float t);

    std::string grade;
    int itemCount = 0;
    bool isOpen = false;

    Handle<Object> shine;
    Handle<Image> chest;
    Handle<ParticleSystem> sparkles;
    std::array<ItemSlot, 2> slots;
};
