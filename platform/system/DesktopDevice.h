#pragma once

#include <string>

#include "engine/services/Device.h"

// The machine's own clock, locale and browser.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string assetFolder) : assetFolder(std::move(assetFolder)) {}

    DateTime Now() override;
    std::int64_t UnixTime() override;
    // From the locale's name; "US" when that names no country.
    std::string Country() override;
    // The game asks only before it offers a video, and those are served locally.
    Reachability GetReachability() override { return Reachability::LocalNetwork; }
    // An address without a scheme is a page in the asset folder. No shell ever sees it.
    void OpenLink(const std::string& address) override;

private:
    std::string assetFolder;
};
