#pragma once

#include <cstdint>
#include <string>

#include "engine/services/AnalyticsSink.h"

// Appends analytics events, on the background writer, to a local CSV file in the layout of the raw export
// that the editor's play-log tools read. Nothing leaves the machine. A full file becomes the one older file
// that is kept, with ".old" after its name.
class AnalyticsFile final : public AnalyticsSink {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 2 << 20;

    explicit AnalyticsFile(std::string path, std::uint64_t maxBytes = kDefaultMaxBytes)
        : path(std::move(path)), maxBytes(maxBytes) {}

    void BeginTimedEvent(std::string_view name, const EventParameters& parameters) override;

private:
    std::string path;
    std::uint64_t maxBytes;
};
