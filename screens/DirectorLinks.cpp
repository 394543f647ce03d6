// The director's regions and its links out of the game.

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "data/AppConfig.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "framework/native/NativeInterface.h"
#include "screens/Director.h"

using Brindle::NativeInterface;

namespace {

// Country codes of two capital letters, compared exactly with what the locale gives, so a new
// entry must have the same form. GB is on the list and is treated like the rest.
constexpr std::string_view kEuCountries[] = {"BE", "FR", "IT", "LU", "NL", "DE", "DK", "IE", "GB", "GR",
                                             "PT", "ES", "AT", "FI", "SE", "HU", "CY", "CZ", "EE", "LV",
                                             "LT", "MT", "PL", "SK", "SI", "BG", "RO", "HR"};

constexpr std::string_view kPlatformName = "Linux";
// The three placeholders are filled by position in SendFeedback: identifier, app version,
// platform. Reordering the lines here means reordering the arguments there.
constexpr std::string_view kFeedbackBody =
    "How can we help?\n\n\n\n\n\n**************************\n"
    "userid : {}\napp_version : {}\nos : {}\n**************************";

const AppConfig::Links& Links() {
    return AppConfig::Get().links;
}

}  // namespace

bool Director::IsEU() {
    return std::ranges::count(kEuCountries, NativeInterface::GetCurrentLocaleID()) > 0;
}

bool Director::IsKR() {
    return NativeInterface::GetCurrentLocaleID() == "KR";
}

void Director::Rate() {
    World::GetDevice().OpenLink(Links().store);
}

void Director::PrivacyPolicy() {
    World::GetDevice().OpenLink(IsKR() ? Links().privacyPolicyKorea : Links().privacyPolicy);
}

void Director::SendFeedback() {
    if (Links().supportMail.empty()) return World::GetDevice().OpenLink(Links().supportPage);

    const std::string body = fmt::format(kFeedbackBody, NativeInterface::AdvertiserIdentifier(),
                                         NativeInterface::GetBundleVersion(), kPlatformName);
    // Only the body is escaped. A raw & or line break in it would end the field or break the link.
    World::GetDevice().OpenLink(
        fmt::format("mailto:{}?subject=Fizzwick&body={}", Links().supportMail, EscapeURL(body)));
}

// Works byte by byte, so a letter outside ASCII becomes several escapes: é in UTF-8 gives %C3%A9.
// Two digits are forced, so a line break is %0A and a space %20. Pass it single values, not whole
// links or escaped text, since / and % are escaped too.
std::string Director::EscapeURL(std::string_view url) {
    constexpr std::string_view kPlainMarks = "-_.*";
    std::string escaped;
    for (const unsigned char letter : url) {
        // The letter is unsigned because std::isalnum is undefined for negative values other than
        // EOF.
        const bool isPlain = std::isalnum(letter) || kPlainMarks.find(letter) != std::string_view::npos;
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}
