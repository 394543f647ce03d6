/*
 * Builds pages of level buttons under the scroll view's content: a page is a column of rows, a row
 * is a line of cells, and each cell holds one instance of the level template. A rebuild hides the
 * pooled pages, then takes them back or makes new ones, fits them to the current settings and
 * records them in page order. The listener and then the pager are told last, because both work on
 * the finished pages. In the editor pages are destroyed and made anew, and neither is called.
 */
#include "framework/scroll/BRScrollRectLevel.h"

#include "engine/World.h"
#include "engine/core/GetOrAdd.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/layout/StackLayoutGroup.h"
#include "framework/scroll/BRHorizontalScrollRectSnap.h"

namespace Brindle {
namespace {

template <class Group>
void ShareOutEvenly(Object& object) {
    auto& group = GetOrAdd<Group>(object);
    group.controlWidth = group.controlHeight = true;
}

// Numbers the children and shows the first `count`, making those that are missing. The others stay, hidden,
// for when the grid grows again.
void ShowChildren(Object& parent, std::string_view kind, int count) {
    while (std::ssize(parent.Children()) < count) UiRect::Create(parent, std::string(kind));
    for (int i = 0; i < std::ssize(parent.Children()); ++i) {
        parent.Children()[i]->SetName(fmt::format("{} {}", kind, i));
        parent.Children()[i]->SetActive(i < count);
    }
}

}  // namespace

Vec2 BRScrollRectLevel::PageSize() const {
    // The size can only be read from an instance, so a sample is made, measured and destroyed
    // again.
    Object* sample = Resources::HasTemplate(pagePrefab) ? Resources::Instantiate(pagePrefab) : nullptr;
    const Vec2 size = UiRect::Of(sample ? *sample : Owner()).Size();
    if (sample) sample->Destroy();
    return size;
}

void BRScrollRectLevel::Rebuild(int newPageCount, int colCount, int rowCount) {
    SetPageCount(newPageCount);
    SetWidth(colCount);
    SetHeight(rowCount);
    Rebuild();
}

void BRScrollRectLevel::Rebuild() {
    // Runs even when nothing can be built, so a width of 0 or an unknown template leaves an empty
    // grid and not the old one.
    Invalidate();
    const auto* view = Owner().Get<ScrollView>();
    if (view && view->content && width > 0 && height > 0 && HasTemplates()) {
        const Vec2 size = PageSize();
        for (int i = 0; i < pageCount; ++i) {
            UiRect& page = GetPage(view->content->Owner()).SetSizeDelta(size);
            // Marks the page as taken. GetPage hands out the first inactive page, so without this
            // the next turn would get the same one again.
            page.Owner().SetActive(true);
            UpdateRow(page.Owner());
            pages.emplace_back(page);
        }
    }
    if (IsEditing()) return;
    UpdateLevels();
    if (auto* pager = Owner().Get<BRHorizontalScrollRectSnap>()) pager->Refresh();
}

void BRScrollRectLevel::UpdateLevels() {
    auto* listener = eventListener ? eventListener->Get<IScrollRectLevel>() : nullptr;
    if (!listener || IsEditing()) return;
    for (int page = 0; page < std::ssize(pages); ++page) {
        const std::vector<Object*> rows = pages[page]->Owner().Children();
        listener->OnUpdatePage(page, *pages[page]);
        for (int row = 0; row < std::ssize(rows); ++row) {
            // Indices run along the rows: with a width of 4, column 1 of row 2 is level 9.
            // UpdateCol has put the level into each cell as its first child.
            const std::vector<Object*> cells = rows[row]->Children();
            for (int column = 0; column < std::ssize(cells); ++column)
                listener->OnUpdateLevel(page, column + width * row,
                                        UiRect::Of(*cells[column]->Children().at(0)));
        }
    }
}

bool BRScrollRectLevel::IsEditing() {
    return World::Current().Setup().isEditing;
}

bool BRScrollRectLevel::HasTemplates() const {
    for (const std::string* name : {&pagePrefab, &levelPrefab}) {
        // An empty page name is allowed and an empty level name just yields false; only a name
        // without a template is logged.
        if (name->empty() || Resources::HasTemplate(*name)) continue;
        Log::Error("The level grid '{}' has no template '{}'", Owner().Name(), *name);
        return false;
    }
    return !levelPrefab.empty();
}

void BRScrollRectLevel::Invalidate() {
    pages.clear();
    for (const Handle<UiRect>& page : pagePool) {
        if (!page) continue;
        page->Owner().SetActive(false);
        if (IsEditing()) page->Owner().Destroy();
    }
    // GetPage dereferences the pooled handles unchecked, so those whose page is gone must not
    // stay.
    std::erase(pagePool, nullptr);
}

UiRect& BRScrollRectLevel::GetPage(Object& content) {
    for (const Handle<UiRect>& page : pagePool)
        if (!page->Owner().IsActiveSelf()) return *page;

    Object& page =
        pagePrefab.empty() ? content.AddChild("Page") : *Resources::Instantiate(pagePrefab, &content);
    page.SetName(fmt::format("Page {}", pagePool.size()));
    page.SetScale(1);
    ShareOutEvenly<VerticalLayoutGroup>(page);
    return *pagePool.emplace_back(UiRect::Of(page));
}

void BRScrollRectLevel::UpdateRow(Object& page) const {
    ShowChildren(page, "Row", height);
    for (Object* row : page.Children()) {
        ShareOutEvenly<HorizontalLayoutGroup>(*row);
        UpdateCol(*row);
    }
}

void BRScrollRectLevel::UpdateCol(Object& row) const {
    ShowChildren(row, "Col", width);
    for (Object* cell : row.Children()) {
        // A cell of a reused page keeps the button it has.
        if (!cell->Children().empty()) continue;
        Object& level = *Resources::Instantiate(levelPrefab, cell);
        level.SetName("Level");
        level.SetScale(1);
        UiRect::Of(level).SetPivot(Anchor::kCenter).SetAnchor(Anchor::kCenter).SetAnchoredPosition({0, 0});
        level.SetActive(true);
    }
}

}  // namespace Brindle
