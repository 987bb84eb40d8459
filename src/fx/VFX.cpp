/*
 * Shows a pooled label with the given text at a world point, or nothing when no label can be
 * taken.
 */
#include "fx/VFX.h"

#include "platform/Log.h"
#include "platform/WorldText.h"

void VFX::ShowTip(const std::string& info, gc::Vec3 worldPos) {
    gc::Node* tip = Take("UITip");
    if (!tip) return;
    gc::Node* textNode = tip->Find("Tip/Text");
    gc::WorldText* text = textNode ? textNode->Get<gc::WorldText>() : nullptr;
    if (text)
        text->SetText(info);
    else
        gc::Log::Error("VFX: the label \"UITip\" has no text at Tip/Text");
    // Resets whatever scale an earlier use left; this and the placing happen even when the text is
    // missing.
    tip->SetLocalScale({1, 1});
    tip->SetPosition(worldPos);
}
