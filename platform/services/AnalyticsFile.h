#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/AnalyticsSink.h"

// Appends analytics events, on the background writer, to a local CSV file in the layout of the raw export
// that the editor's play-log tools read. Nothing leaves the machine. A full file becomes the one older file
// that is kept, with ".old" after its name. A row cut short, by a full disk or a crash, is dropped before the
// next one is added, and a link in the file's place gives way to a file of its own.
class AnalyticsFile final : public AnalyticsSink {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 2 << 20;

    explicit AnalyticsFile(std::string path, std::uint64_t maxBytes = kDefaultMaxBytes)
        : path(std::move(path)), maxBytes(maxBytes) {}

    void BeginTimedEvent(std::string_view name, const EventParameters& parameters) override;

private:
    std::string path;
    std::uint64_t maxBytes;
    // Whether the file is known to end with a whole row. Only the background writer reads and changes it.
    std::shared_ptr<bool> isWhole = std::make_shared<bool>(false);
};
