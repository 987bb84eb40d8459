#pragma once
// The main quest banner of the level page: the running task's number, its text, its progress
// ("( 2 / 5 )") and its reward; "领取" replaces the progress button once the task is finished and
// takes the reward (it flies from the button), and the next task takes the banner. With no task
// left the banner hides. It binds itself when it starts.
#include "core/EvtCallback.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc
class BaseTask;

class MainTaskTip : public gc::Component {
public:
    gc::Ref<gc::Button> TaskClickBtn;      // "TaskClick"
    gc::Ref<gc::Button> TaskFinishBtn;     // "TaskFinish"
    gc::Ref<gc::Node> TaskRewardTra;       // "TaskReward"
    gc::Ref<gc::Text> TaskTitleTmp;        // "TaskTitle"
    gc::Ref<gc::Text> TaskInfoTmp;         // "TaskInfo"
    gc::Ref<gc::Text> TaskScaleTmp;        // "TaskScale"
    gc::Ref<gc::Image> TaskRewardIconImg;  // "TaskReward/TaskRewardIcon"
    gc::Ref<gc::Text> TaskRewardNumTxt;    // "TaskReward/TaskRewardNum"
    BaseTask* task = nullptr;

    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;
    void Init();
    void SetTask();
    void RefreshTask(int id);
    void TaskFinishBtnCB();

private:
    void OnRefreshTaskUI(const EvtParam& p);
    void OnTaskGetReward(const EvtParam&) { SetTask(); }
    bool listening_ = false;
};
