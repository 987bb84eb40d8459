/*
 * Gives the waiting cover its fixed sort order on Init and closes it through UIRoot.
 */
#include "ui/panels/ADPanel.h"

#include "platform/Node.h"
#include "ui/framework/UIRoot.h"

void ADPanel::Awake() { RootTra = node()->Find("Root"); }

void ADPanel::Init() {
    SetCurrentSortLayer(kSortOrder);
    BasePanel::Init();
}

void ADPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ADPanel>();
}
