#pragma once

// Keeps SDL's video running for as long as it lives. SDL has only one, so only one thread may use it.
class VideoSystem {
public:
    enum class Output { Display, Offscreen };

    // Throws when there is no display to show a window on.
    explicit VideoSystem(Output output);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
};
