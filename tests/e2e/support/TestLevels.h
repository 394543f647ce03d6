#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

// A level for a test. As it stands, any shot clears it.
struct TestBoard {
    // Takes many shots, whichever way they go.
    static TestBoard Long(int moves);

    std::string text = "R R R R R R R R R R R";  // A BoardText.
    int moves = 8;
    std::vector<int> colors{0};
    std::vector<int> startColors;
    std::vector<int> starScores{10, 20, 30};
};

// A level folder with a catalogue of tiny boards, so that no test depends on the shipped ones. The difficulty
// classes go round from 1 to 5, and the tutorials' demo boards are the shipped ones.
class TestLevels {
public:
    // `boards` replaces the plain board of some levels, by number.
    TestLevels(int packageCount, const std::map<int, TestBoard>& boards);

    std::string Path() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};
