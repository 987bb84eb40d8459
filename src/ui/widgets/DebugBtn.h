#pragma once
// A hidden tap counter: every ClickNum-th tap raises DebugEvent, while the player's counter
// under Key (a custom record) is below GiftNum and IsReward is set; each raise counts. So a
// hidden button gives its gift at most GiftNum times.
//
// Template values: "Key", "GiftNum" (1), "ClickNum" (5), "IsReward", "RewardType", "RewardNum".
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace gc {
class Button;
}

class DebugBtn : public gc::Component {
public:
    std::string Key;
    int GiftNum = 1;
    int ClickNum = 5;
    bool IsReward = false;
    CurrencyType RewardType = CurrencyType::Coin; // carried for the templates
    int RewardNum = 0;                            // carried for the templates
    std::vector<std::function<void()>> DebugEvent;
    int num = 0;
    gc::Ref<gc::Button> Btn;

    void Awake() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& fields) override;
    void Click();
};
