#pragma once
// On an input field: when typed text is cut at the field's character limit, the message pop-up
// says the limit ("input.limit" of the messages).
#include "platform/Component.h"

class InputLimitTip : public gc::Component {
public:
    void Awake() override;
};
