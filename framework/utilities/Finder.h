#pragma once

#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Point.h"

namespace Brindle::Finder {

// A flood fill over a square grid. `lookup(point)` answers the element there, as anything that can be null,
// and the fill spreads through each one for which `comparison(element, startElement)` holds. Those are
// answered in the order in which they were reached, depth first.
template <class Lookup, class Comparison>
auto GetLink(Point startPoint, Lookup lookup, Comparison comparison) {
    using Element = std::decay_t<decltype(lookup(startPoint))>;
    constexpr Size kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

    std::vector<Element> linked;
    const Element start = lookup(startPoint);
    if (!start) return linked;

    std::vector<std::pair<Point, Element>> stack{{startPoint, start}};
    std::set<std::pair<int, int>> seen{{startPoint.x, startPoint.y}};
    while (!stack.empty()) {
        const auto [point, element] = stack.back();
        stack.pop_back();
        if (!comparison(element, start)) continue;
        linked.push_back(element);
        for (const Size step : kSteps) {
            const Point next = point + step;
            if (!seen.emplace(next.x, next.y).second) continue;
            if (Element neighbour = lookup(next)) stack.emplace_back(next, std::move(neighbour));
        }
    }
    return linked;
}

}  // namespace Brindle::Finder
