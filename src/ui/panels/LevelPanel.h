#pragma once
// The level selector, the default page of the bottom bar: the chosen level's name and step,
// arrows to step between the unlocked levels (each with a dot when a level that way has an
// unopened chest), the level's three reward chests (none on the first level), the magic cube
// button and Play, which starts the fight (at once, for a new player).
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "ui/panels/BottomPanel.h"

#include <vector>

namespace gc {
class Button;
class Image;
class Node;
class Text;
} // namespace gc
class RewardBox;

class LevelPanel : public BottomPanel {
public:
    gc::Ref<gc::Node> RootTra;          // "Root"
    gc::Ref<gc::Text> LevelNameTmp;     // "Root/LevelName"
    gc::Ref<gc::Text> LevelInfoTmp;     // "Root/Level/LevelInfo"
    gc::Ref<gc::Button> PlayBtn;        // "Root/Play"
    gc::Ref<gc::Image> LevelImg;        // "Root/Level"
    gc::Ref<gc::Button> LeftBtn;        // "Root/Left"
    gc::Ref<gc::Node> LeftRedPointTra;  // "Root/Left/LeftRedPoint"
    gc::Ref<gc::Button> RightBtn;       // "Root/Right"
    gc::Ref<gc::Node> RightRedPointTra; // "Root/Right/RightRedPoint"
    gc::Ref<gc::Button> MagicBtn;       // "Root/Magic"
    gc::Ref<gc::Node> BoxListTra;       // "Root/BoxList"
    std::vector<gc::Ref<RewardBox>> RewardBoxeList;
    int CurrentLevelIndex = 0;

    void Awake() override;
    void Init() override;
    void Close() override;
    void RefreshLevelInfo(int levelIndex);
    void AddLevel();
    void PlayBtnCB();
    void LeftBtnCB();
    void RightBtnCB();
    void MagicBtnCB();

private:
    gc::Routine IAutoPlay();
};
