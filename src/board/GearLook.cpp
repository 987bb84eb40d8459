/*
 * Recolours a gear's picture only when its shown state changes; a gear without a picture still
 * updates the flag.
 */
#include "board/GearLook.h"

#include "board/BaseGear.h"
#include "platform/SpriteRenderer.h"

void GearLook::SetShowState(BaseGear& gear, bool& shown, bool isShow) {
    if (isShow != shown)
        if (gc::SpriteRenderer* picture = gear.Picture())
            picture->SetColor(isShow ? gc::Color{1, 1, 1, 1} : gc::Color{0.3f, 0.3f, 0.3f, 1});
    shown = isShow;
}
