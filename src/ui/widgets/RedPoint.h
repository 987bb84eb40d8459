#pragma once
// The red-point badge: follows one node of the red-point tree and shows its first child (the
// dot) while the node's count is above 0, with the count ("99+" from 100) in the dot's "Num"
// text when ShowNum. Listeners hear every on/off change.
//
// Template values: "ShowNum", "InputNodeName" (the node to follow; empty: the badge is off).
#include "platform/Component.h"
#include "platform/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace gc {
class Node;
class Text;
} // namespace gc

class RedPoint : public gc::Component {
public:
    bool ShowNum = false;
    std::string InputNodeName;
    std::string PointNodeName;
    gc::Ref<gc::Node> Icon;
    gc::Ref<gc::Text> Value;
    std::vector<std::function<void(bool)>> OnStateChangeEvt;

    bool State() const { return state_; }
    void InitRedPoint(const std::string& name);
    void RefreshRedPoint(const std::string& name);
    // Adds call and, when a node is followed, calls it at once with the state.
    void AddStateChangeEvt(std::function<void(bool)> call);
    // The text a count shows as.
    static std::string CountText(int count);

    void Awake() override;
    void OnDestroy() override;
    void Load(const nlohmann::json& fields) override;

private:
    void Apply(int count);
    void StopFollowing();

    bool state_ = false;
};
