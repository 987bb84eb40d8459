#include "ui/panels/ADPanel.h"

#include "platform/Node.h"
#include "ui/framework/UIRoot.h"

void ADPanel::Awake() { RootTra = node()->Find("Root"); }

void ADPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<ADPanel>();
}
