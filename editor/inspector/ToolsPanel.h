#pragma once

#include <string>

class EditPage;

// The inspector's part for the checks and the play-log tools.
class ToolsPanel {
public:
    explicit ToolsPanel(EditPage& page) : page(page) {}

    void Draw();

private:
    void DrawPlayLogTools();
    void DrawVersions();

    EditPage& page;
    std::string versions;
};
