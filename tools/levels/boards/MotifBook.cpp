/*
 * Sorts parsed drawings into one list for each use, by the first word of their headings, and
 * refuses an unknown use, a drawing without marks or a use left without drawings.
 */
#include "tools/levels/boards/MotifBook.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

MotifBook::MotifBook(std::string_view text, std::string_view source) {
    for (Drawing& drawing : Drawing::Parse(text, source, "RGBYPSrgbypso*x")) {
        const std::string name = drawing.heading.empty() ? "" : drawing.heading.front();
        const auto use = std::ranges::find(kUseNames, name);
        if (use == kUseNames.end())
            throw std::runtime_error(fmt::format("{}: \"{}\" is no use of a motif", source, name));
        if (drawing.marks.empty())
            throw std::runtime_error(fmt::format("{}: \"{}\" is empty", source, drawing.heading.back()));
        // The place of the name in kUseNames is the index that For gets from MotifUse, so both
        // must keep the same order.
        motifs[use - kUseNames.begin()].push_back(std::move(drawing));
    }
    for (std::size_t use = 0; use < motifs.size(); ++use) {
        if (motifs[use].empty())
            throw std::runtime_error(fmt::format("{}: there is no {}", source, kUseNames[use]));
    }
}
