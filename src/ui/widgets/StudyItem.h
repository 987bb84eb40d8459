#pragma once
// One node of the research tree: the research's icon, its level, a lock while its prerequisites
// are not fully researched, a max mark, and one connector per prerequisite ("Line"), full once
// that prerequisite is at its top level. A node is a toggle of the tree's group: turning it on
// selects it in the research page.
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

namespace gc {
class Image;
class Node;
class Slider;
class Text;
class Toggle;
} // namespace gc
class StudyItemModel;

class StudyItem : public gc::Component {
public:
    gc::Ref<gc::Node> LineTra;        // "Line"
    std::vector<gc::Ref<gc::Slider>> LineList; // the connectors under "Line"
    gc::Ref<gc::Node> MaxImg;         // "Max"
    gc::Ref<gc::Image> IconImg;       // "Icon"
    gc::Ref<gc::Node> LockImg;        // "Lock"
    gc::Ref<gc::Image> LockIconImg;   // "Lock/LockIcon"
    gc::Ref<gc::Slider> ProgressSld;  // "Progress"
    gc::Ref<gc::Text> ProgressScaleTmp; // "Progress/ProgressScale"
    gc::Ref<gc::Node> ProgressMaxImg; // "Progress/ProgressMax"
    gc::Ref<gc::Toggle> Toggle;
    StudyItemModel* Model = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Init(StudyItemModel* model);
    void Refresh();
    // The node's look for a research item, shared with the page's enlarged copy of the selection.
    static void ShowLevel(gc::Node* node, const StudyItemModel& model);

private:
    void OnStudyItemRefresh(const EvtParam& param);
};
