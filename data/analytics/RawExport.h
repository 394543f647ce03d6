#pragma once

#include <string_view>

// The first line of the analytics export: the columns of each event's row, as the game writes them locally
// and as the editor's play-log tools expect them.
constexpr std::string_view kRawExportHeader =
    "datetime,appVersion,sessionDuration,carrier,deviceIdentifiers,deviceModel,deviceSubModel,countryISO,"
    "eventName,eventOffset,eventParameters,userId,gender,birthYear,latitude,longitude,sessionProperties,"
    "firstSessionTimestamp";
