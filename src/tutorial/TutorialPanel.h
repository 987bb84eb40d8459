#pragma once
// The tutorial overlay (template "UI/TutorialPanel", sort order 998, above every other panel):
// it plays a list of steps one after another and draws what they show.
//   "ClickRoot"           the click layer over the whole screen with the pass-through
//                         (EventPermeate); "ClickRoot/Focus" the dimming cover with the focus
//                         hole (FocusCover), "ClickRoot/Hand" the hand pointing at the widget;
//   "MoveRoot/MoveHand"   the drag hint's hand, with its fading picture "Image";
//   "ImageRoot"           the picture set: a button whose children are the pictures;
//   "InfoRoot/Info"       the scrolling banner, its text "Text";
//   "Mask"                a dimming cover that lets touches through (the board stays usable).
// A step starts in the frame after the one before it finished; when the last step finished its
// End runs once more, the finish action runs and the panel stops playing.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/TweenHandle.h"
#include "ui/framework/BasePanel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gc {
class Button;
class FocusCover;
class Image;
class Node;
class Text;
} // namespace gc
class BaseTutorial;
class EventPermeate;

class TutorialPanel : public BasePanel {
public:
    static constexpr int kSortLayer = 998;
    // The focus hole's radius as it starts and where it closes to, in canvas units.
    static constexpr float kFocusOpen = 1000, kFocusClosed = 100;

    gc::Ref<gc::Node> ClickRoot;
    gc::Ref<gc::FocusCover> FocusMat;
    gc::Ref<gc::Node> FocusHand;
    gc::Ref<gc::Node> MoveRoot;
    gc::Ref<gc::Node> MoveHand;
    gc::Ref<gc::Image> MoveHandImg;
    gc::Ref<gc::Node> ImageRoot;
    gc::Ref<gc::Button> ImageBtn;
    gc::Ref<gc::Node> ClickInfo;
    gc::Ref<gc::Text> ClickInfoText;
    gc::Ref<gc::Node> Mask;
    gc::Ref<EventPermeate> Permeate;
    std::vector<std::unique_ptr<BaseTutorial>> tutorials;
    int index = 0;
    bool isPlaying = false;
    BaseTutorial* currentTutorial = nullptr;
    std::function<void()> finishCb;
    std::function<void()> OnUpdate;

    TutorialPanel();
    ~TutorialPanel() override;
    void Awake() override;
    void Update() override;

    void StartTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps, std::function<void()> cb);
    // The looping drag hint from the world node start to the world node end.
    void StartHandMove(bool isUi, gc::Node* start, gc::Node* end);
    void EndHandMove();
    void ShowInfoScrollBanner(const std::string& info, bool changeInfoPos);
    void HideInfoScrollBanner();
    // Shows picture index of the set (at world position pos unless pos is zero); a tap on the
    // set runs action.
    void ShowImage(gc::Vec3 pos, int index, std::function<void()> action);
    void HideImage();
    void SetTarget(bool isui, bool isRotate, gc::Node* t, std::function<void()> action);
    void RevokeTarget(bool isui);
    // pos: a point of the reference frame.
    void FocusTo(gc::Vec2 pos);
    void MoveFocus(gc::Vec2 pos);
    void SetUpdataCB(std::function<void()> action);

    // While the drag hint shows: where it starts and ends in the reference frame.
    bool HandMove(gc::Vec2& start, gc::Vec2& end) const;

private:
    void StartCurrent();
    void PlayHand();

    gc::Ref<gc::Node> handStart_, handEnd_;
    gc::TweenHandle focusClose_;
    gc::Vec2 focusHandTo_{};
    bool focusHandSet_ = false;
};
