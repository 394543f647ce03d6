#pragma once

#include <memory>

#include "editor/inspector/LevelPanel.h"
#include "editor/inspector/Question.h"
#include "editor/inspector/ToolsPanel.h"
#include "engine/core/Object.h"

class Gui;
class LogPanel;

// All that surrounds the painting board: the palette, the fields and actions, and the log. It decides in each
// frame whether the board gets the mouse and the keys.
class Inspector : public Component {
public:
    Inspector(EditPage& page, Gui& gui, std::shared_ptr<LogPanel> log);

private:
    void Update() override;
    void DrawTabs(const Rect& area);
    void DrawLog(const Rect& area);
    void DrawLineNumbers();

    EditPage& page;
    Gui& gui;
    std::shared_ptr<LogPanel> log;
    Question question;
    LevelPanel levelPanel;
    ToolsPanel toolsPanel;
};
