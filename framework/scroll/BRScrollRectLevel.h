#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace Brindle {

class IScrollRectLevel {
public:
    virtual ~IScrollRectLevel() = default;
    virtual void OnUpdatePage(int pageIndex, UiRect& target) = 0;
    // Buttons are counted row by row, from 0 on every page. Those that a smaller grid has hidden come too.
    virtual void OnUpdateLevel(int pageIndex, int levelIndex, UiRect& target) = 0;
};

// Fills the scroll view and pager on its object with pages of level buttons, each page a grid. At run time
// the owner rebuilds it and pages are reused; while the scene is edited, every change of a setting does.
class BRScrollRectLevel : public Component {
public:
    // The names of templates. Without one for the page, a page is an empty rectangle of the widget's size.
    const std::string& PagePrefab() const { return pagePrefab; }
    const std::string& LevelPrefab() const { return levelPrefab; }
    void SetPagePrefab(std::string value) { Change(pagePrefab, std::move(value)); }
    void SetLevelPrefab(std::string value) { Change(levelPrefab, std::move(value)); }

    int PageCount() const { return pageCount; }
    // In buttons.
    int Width() const { return width; }
    int Height() const { return height; }
    void SetPageCount(int value) { Change(pageCount, std::max(value, 0)); }
    void SetWidth(int value) { Change(width, std::max(value, 0)); }
    void SetHeight(int value) { Change(height, std::max(value, 0)); }
    Vec2 PageSize() const;

    void Rebuild(int newPageCount, int colCount, int rowCount);
    void Rebuild();
    // Reports every page and button to the listener again.
    void UpdateLevels();

    // An object with an IScrollRectLevel, if any.
    Handle<Object> eventListener;

private:
    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        if (IsEditing()) Rebuild();
    }

    static bool IsEditing();
    bool HasTemplates() const;
    void Invalidate();
    UiRect& GetPage(Object& content);
    void UpdateRow(Object& page) const;
    void UpdateCol(Object& row) const;

    std::string pagePrefab;
    std::string levelPrefab;
    int pageCount = 0;
    int width = 0;
    int height = 0;
    std::vector<Handle<UiRect>> pages;
    std::vector<Handle<UiRect>> pagePool;
};

}  // namespace Brindle
