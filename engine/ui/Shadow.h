#pragma once

#include "engine/draw/Drawable.h"

// Makes the image or label on its object draw a dark copy of itself first, a little to one side.
class Shadow : public Drawable {
public:
    explicit Shadow(Vec2 effectDistance = {1, -1}) : effectDistance(effectDistance) {}

    template <class Call>
    static void ForEachOn(const Object& object, Call call) {
        // A graphic that is alone on its object, as most are, is spared the search.
        if (object.Drawables().size() < 2) return;
        for (const Drawable* drawable : object.Drawables()) {
            const auto* shadow = dynamic_cast<const Shadow*>(drawable);
            if (shadow && shadow->IsLive()) call(*shadow);
        }
    }

    // It fades with what casts it.
    Color ColorUnder(Color caster) const { return effectColor.WithAlpha(effectColor.a * caster.a); }

    Vec2 effectDistance;
    Color effectColor = Color::Black().WithAlpha(0.5f);
};
