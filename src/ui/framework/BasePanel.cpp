/*
 * Holds the default opening, hiding and closing steps that panels share, with saving tied to
 * closing.
 */
#include "ui/framework/BasePanel.h"

#include "core/DataContral.h"
#include "platform/Canvas.h"
#include "platform/Node.h"
#include "ui/framework/UIRoot.h"

void BasePanel::SetCurrentSortLayer(int layer) {
    currentSortLayer = layer;
    if (auto* canvas = node()->Get<gc::Canvas>()) canvas->SetSortOrder(layer);
}

void BasePanel::Init() {
    if (!UIRoot::Inst) return;
    if (BasePanel* tutorial = UIRoot::Inst->FindByName("TutorialPanel"); tutorial && tutorial != this)
        tutorial->node()->SetAsLastSibling();
}

void BasePanel::Close() { DataContral::SaveData(); }

// Close is virtual and runs first, so an override can still reach its widgets before the node is
// destroyed.
void BasePanel::Destroy() {
    Close();
    node()->Destroy();
}

void BasePanel::Hide() { node()->SetActive(false); }

void BasePanel::Show() { node()->SetActive(true); }
