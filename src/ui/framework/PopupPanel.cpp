/*
 * Adds the opening sound, background fade and dialog punch to the base panel's Init.
 */
#include "ui/framework/PopupPanel.h"

#include "fx/AudioControl.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Tweens.h"

void PopupPanel::Init() {
    BasePanel::Init();
    AudioControl::ShowSFX("打开面板", 2);
    if (gc::Node* bg = node()->Find("BackGround"))
        if (auto* image = bg->Get<gc::Image>()) {
            gc::Color c = image->GetColor();
            // Read before the alpha is zeroed: a background set to 0.7 fades back to 0.7, not to
            // 1.
            const float alpha = c.a;
            c.a = 0;
            image->SetColor(c);
            gc::Tweens::Fade(image, alpha, 0.5f).SetEase(gc::Ease::Linear);
        }
    if (gc::Node* root = node()->Find("Root")) gc::Tweens::PunchScale(root, {0.1f, 0.1f}, 0.6f, 6, 1);
}
