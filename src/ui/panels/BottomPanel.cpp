/*
 * Sorts a page just above the main panel and closes it by its runtime type, so derived pages share
 * one handler.
 */
#include "ui/panels/BottomPanel.h"

#include "ui/framework/UIRoot.h"
#include "ui/panels/MainPanel.h"

#include <typeindex>

void BottomPanel::Init() {
    BasePanel::Init();
    if (UIRoot::Inst)
        if (const MainPanel* main = UIRoot::Inst->Get<MainPanel>()) SetCurrentSortLayer(main->GetCurrentSortLayer() + 1);
}

void BottomPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close(std::type_index(typeid(*this)));
}
