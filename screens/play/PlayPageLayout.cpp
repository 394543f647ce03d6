#include "screens/play/PlayPage.h"

#include "engine/draw/Camera.h"
#include "widgets/PageParts.h"

void PlayPage::OnCreate() {
    camera = PageParts::AddCamera(Owner());
    PageParts::AddBackdrop(*camera, "backdrop_lagoon");
}
