/*
 * Builds a cell marker from two sprites of which one shows at a time, and has the pool hand
 * markers out.
 */
#include "puzzle/aim/GuideArea.h"

#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "framework/pool/BRPool.h"

GuideArea& GuideArea::Take(Object& parent) {
    constexpr const char* kTemplate = "Prefabs/GuideArea";
    // The template is made in code, and only once: later calls find it there.
    if (!Resources::HasTemplate(kTemplate))
        Resources::AddTemplate(kTemplate, [](Object& object) { object.Add<GuideArea>(); });
    return *Brindle::BRPool::GetItem<GuideArea>("GuideArea", parent);
}

void GuideArea::OnCreate() {
    guideArea = SpriteRenderer::Create(Owner(), "guide_area").Owner();
    guideAreaEmpty = SpriteRenderer::Create(Owner(), "guide_area_empty").Owner();
}

void GuideArea::ShowLook(bool isFilled) {
    guideArea->SetActive(isFilled);
    guideAreaEmpty->SetActive(!isFilled);
}
