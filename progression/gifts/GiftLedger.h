#pragma once

#include <string_view>

// Remembers every gift that this device has been granted, so that none is granted twice. The user record
// holds the last gift's number, and the preferences hold the earlier ones.
class GiftLedger {
public:
    static bool HasReceived(std::string_view giftNumber);
    static void Record(std::string_view giftNumber);
};
