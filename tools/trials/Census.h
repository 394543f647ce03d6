#pragma once

#include <map>
#include <string>
#include <vector>

// Counts how often each page and dialog has been entered, to show what a run has really covered.
class Census {
public:
    // Call after every frame.
    void Look();
    void Add(const Census& other);
    // A line for those that were entered, with their counts, and one for those that never were.
    std::string Report() const;

private:
    void LearnNames();

    std::map<std::string, int> entries;
    std::vector<std::string> shown;
};
