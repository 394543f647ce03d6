#pragma once

#include <memory>
#include <vector>

class TweenState;

// Advances a world's tweens, oldest first, so that of two on one value the newer shows.
class TweenPlayer {
public:
    void Add(std::shared_ptr<TweenState> tween) { playing.push_back(std::move(tween)); }
    void Advance(float seconds);
    void Clear() { playing.clear(); }
    std::size_t Count() const { return playing.size(); }
    // Makes room beforehand, so that a busy turn does not have to.
    void Reserve(std::size_t count) { playing.reserve(count); }

private:
    std::vector<std::shared_ptr<TweenState>> playing;
};
