#pragma once

// The parameter and the result of "TimeAttackPopup".
enum class TIMEATTACKPOPUP_TYPE { LOCK, PAUSE, ATTEMPTZERO };
enum class TIMEATTACKPOPUP_RESULT { QUIT, CLOSE };
