#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/IHandler.h"

// What happened, as words in order.
class Story {
public:
    void Add(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    // Since the last call.
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

// A page or a dialog that tells its life-cycle calls, as "A.WillEnter(7)".
template <class Handler>
class Recorded : public Handler {
public:
    explicit Recorded(Story& story) : story(story) {}

    void OnWillEnter(const std::any& param) override { Tell("WillEnter", Text(param)); }
    void OnDidEnter(const std::any& param) override { Tell("DidEnter", Text(param)); }
    void OnWillLeave() override { Tell("WillLeave"); }
    void OnDidLeave() override { Tell("DidLeave"); }

    static std::string Text(const std::any& value) {
        return value.has_value() ? "(" + std::to_string(Brindle::Unbox<int>(value)) + ")" : "";
    }

    // What it does inside a call, by the call's name.
    std::map<std::string, std::function<void()>> during;

private:
    void Tell(const std::string& call, const std::string& detail = {}) {
        story.Add(this->Owner().Name() + "." + call + detail);
        if (during.contains(call)) during[call]();
    }

    Story& story;
};
