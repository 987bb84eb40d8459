/*
 * Hooks the limit event of the input field on its own node and shows the limit in a pop-up;
 * without a field nothing is hooked.
 */
#include "ui/framework/InputLimitTip.h"

#include "core/Texts.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"

#include <string>

void InputLimitTip::Awake() {
    if (auto* field = node()->Get<gc::InputField>())
        field->OnLimit([](int limit) {
            if (UIRoot::Inst)
                UIRoot::Inst->Add<TipPanel>()->Show(Texts::Get("input.limit", {{"limit", std::to_string(limit)}}), nullptr);
        });
}
