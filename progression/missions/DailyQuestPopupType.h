#pragma once

// The parameter of "DailyQuestPopup": the tab on which it opens.
enum class DAILYQUESTPOPUP_TYPE { DAILIES = 0, WEEKLIES = 1 };
