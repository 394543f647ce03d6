#pragma once

#include <functional>
#include <string>
#include <vector>

class EditLevelConditions;
class EditPage;
class Question;

// The inspector's part for the package and the level on the board. It shows every level by its number from 1.
class LevelPanel {
public:
    LevelPanel(EditPage& page, Question& question);

    void Draw();

private:
    void DrawPackage();
    void DrawLevels();
    void DrawRearranging();
    void DrawRules();
    void DrawColors();
    void DrawFixedBubbles();
    void DrawBoardActions();
    void DrawState();

    // Leaves `picked` alone until a package is chosen.
    void PickPackage(const char* id, const std::string& shown, float width, std::string& picked);
    // For an action that replaces the board: asks first when there is unsaved work on it.
    void Leave(std::function<void()> action);
    int Index() const;

    EditPage& page;
    EditLevelConditions& conditions;
    Question& question;
    std::vector<std::string> packageNames;
    std::string newPackageName;
    int swapNumber = 1;
    int copyNumber = 1;
};
