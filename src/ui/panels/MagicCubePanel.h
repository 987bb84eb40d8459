#pragma once
// The magic-cube pop-up: the three cube slots, and once a day a video that starts all three
// together ("allactive"); while that offer is used up the lock says in how many hours it
// returns (at local midnight).
#include "platform/Ref.h"
#include "ui/framework/PopupPanel.h"

#include <vector>

namespace gc {
class Button;
class Node;
class Text;
} // namespace gc
class MagicCubeItem;

class MagicCubePanel : public PopupPanel {
public:
    gc::Ref<gc::Button> ADButtonBtn; // "Root/ADButton"
    gc::Ref<gc::Button> CloseBtn;    // "Root/Close"
    gc::Ref<gc::Node> ItemListTra;   // "Root/ItemList"
    gc::Ref<gc::Node> LockImg;       // "Root/Lock"
    gc::Ref<gc::Text> LockInfoTmp;   // "Root/Lock/LockInfo"
    std::vector<gc::Ref<MagicCubeItem>> MagicCubes;

    void Awake() override;
    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void Update() override;
    void ADButtonBtnCB();
    void RefreshState();
    // "N小时后可用" at the given local hour (0–23): the hours left to midnight.
    static std::string LockText(int localHour);
};
