/*
 * Tells whether a gift number was granted before by comparing it with the user record's number and
 * then looking for a preference key made from it.
 */
#include "progression/gifts/GiftLedger.h"

#include <string>

#include "data/player/UserData.h"
#include "engine/storage/Preferences.h"

namespace {

std::string KeyOf(std::string_view giftNumber) {
    return std::string("GIFT_RECEIVED_").append(giftNumber);
}

}  // namespace

bool GiftLedger::HasReceived(std::string_view giftNumber) {
    return giftNumber == UserData::GiftNumber() || Preferences::HasKey(KeyOf(giftNumber));
}

void GiftLedger::Record(std::string_view giftNumber) {
    // The number about to be replaced is saved under its own key first, so that there is no moment
    // at which neither place knows it.
    Preferences::SetInt(KeyOf(UserData::GiftNumber()), 1);
    Preferences::Save();
    UserData::SetGiftNumber(std::string(giftNumber));
}
