#pragma once
// The research page: the research tree in a scroll view, one node per research item (the first
// at the bottom), each row of nodes copied from three row templates ("UI/Item/StudyGroup1" to
// "…3") as the table needs; and the selected node's details: its bonus now and at the next
// level, and a button that starts the next level for diamonds, shown only when the research is
// unlocked and not finished, and pressable only when the diamonds are there.
#include "core/EvtCallback.h"
#include "platform/Ref.h"
#include "ui/panels/BottomPanel.h"

#include <map>

namespace gc {
class Button;
class Node;
class ScrollRect;
class Text;
} // namespace gc
class StudyItem;
class StudyItemModel;
class StudyModel;

class StudyPanel : public BottomPanel {
public:
    gc::Ref<gc::Text> NameTmp;            // "Root/Name"
    gc::Ref<gc::Node> StudyItemTge;       // "Root/InfoRoot/StudyItem", the enlarged selection
    gc::Ref<gc::Text> SimpleInfo1Tmp;     // "Root/InfoRoot/Simple/SimpleInfo1"
    gc::Ref<gc::Text> SimpleInfo2Tmp;     // "Root/InfoRoot/Simple/SimpleInfo2"
    gc::Ref<gc::Node> LockImg;            // "Root/InfoRoot/Lock"
    gc::Ref<gc::Node> MaxImg;             // "Root/InfoRoot/Max"
    gc::Ref<gc::Button> StartBtn;         // "Root/InfoRoot/Start"
    gc::Ref<gc::Text> SimpleConsumeTmp;   // "Root/InfoRoot/Start/SimpleConsume"
    gc::Ref<gc::ScrollRect> scrollRect;   // "Root/Scroll View"
    gc::Ref<gc::Node> ContentTra;         // "Root/Scroll View/Viewport/Content"
    StudyModel* Model = nullptr;
    std::map<int, gc::Ref<StudyItem>> ItemDictionary;
    StudyItemModel* SelectItemModel = nullptr;
    int SelectID = -1;

    float ShowScale() const override { return 1; }
    void Awake() override;
    void Init() override;
    void Close() override;
    void BackGroundBtnCB() override;
    void Select(StudyItemModel* model);
    void StartBtnCB();

private:
    void BuildTree();
    void RefreshDetail();
    void OnStudyItemRefresh(const EvtParam& param);
    void OnCurrencyChange(const EvtParam&) { RefreshDetail(); }
    // The vertical scroll position that brings the node into the middle of the view.
    float ScrollValueFor(const gc::Node& target) const;
};
