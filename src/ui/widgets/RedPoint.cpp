/*
 * Ties the badge to one named node of the red-point tree. InitRedPoint registers a callback with
 * this as its key, then applies the current count itself, so the badge is right before the first
 * change. Apply turns a count into the dot, the number and the listener calls. StopFollowing needs
 * the old name in PointNodeName, so it must run before that name is overwritten.
 */
#include "ui/widgets/RedPoint.h"

#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "progression/RedPointNode.h"
#include "progression/RedPointTree.h"

#include <nlohmann/json.hpp>

// 99 shows as "99", 100 as "99+".
std::string RedPoint::CountText(int count) { return count >= 100 ? "99+" : std::to_string(count); }

void RedPoint::Awake() {
    Icon = node()->Child(0);
    if (gc::Node* icon = Icon.Get())
        if (gc::Node* num = icon->Find("Num")) {
            Value = num->Get<gc::Text>();
            num->SetActive(ShowNum);
        }
    if (InputNodeName.empty()) {
        node()->SetActive(false);
        return;
    }
    InitRedPoint(InputNodeName);
}

void RedPoint::StopFollowing() {
    if (!PointNodeName.empty()) RedPointTree::Inst().RemoveCallBack(PointNodeName, this);
}

void RedPoint::InitRedPoint(const std::string& name) {
    StopFollowing();
    PointNodeName = name;
    const gc::Ref<RedPoint> self = this;
    RedPointTree::Inst().AddCallBack(name, {this, [self](int count) {
                                                if (self) self->Apply(count);
                                            }});
    RedPointNode* n = RedPointTree::Inst().SearchNode(name, false);
    // A name the tree does not know counts as 0, so the dot stays off.
    Apply(n ? n->redpoinCnt : 0);
}

void RedPoint::RefreshRedPoint(const std::string& name) {
    StopFollowing();
    InitRedPoint(name);
}

void RedPoint::Apply(int count) {
    state_ = count > 0;
    if (Icon) Icon->SetActive(state_);
    if (ShowNum && Value) Value->SetText(CountText(count));
    // Runs over a copy, because a listener may add or clear listeners while the loop is going. The
    // calls are made for each applied count: going from 2 to 3 sends true again.
    const auto run = OnStateChangeEvt;
    for (const auto& cb : run) cb(state_);
}

void RedPoint::AddStateChangeEvt(std::function<void(bool)> call) {
    OnStateChangeEvt.push_back(call);
    if (!PointNodeName.empty() && call) call(state_);
}

void RedPoint::OnDestroy() {
    StopFollowing();
    OnStateChangeEvt.clear();
}

void RedPoint::Load(const nlohmann::json& fields) {
    gc::JsonFields::Read(fields, "ShowNum", ShowNum);
    gc::JsonFields::Read(fields, "InputNodeName", InputNodeName);
}
