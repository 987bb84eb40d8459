#pragma once
// The short message pop-up: UIRoot::Inst->Add<TipPanel>()->Show(text, cb). The banner slides up
// 300 units and fades in over 0.8 s; 1.8 s after the slide began the panel closes and cb runs.
// A second message while one shows replaces the text and restarts the slide; whichever
// sequence ends first closes the panel, which stops the others. A tap on it closes it at once.
#include "platform/Ref.h"
#include "ui/framework/BasePanel.h"

#include <functional>
#include <string>

namespace gc {
class Button;
class Image;
class Text;
} // namespace gc

class TipPanel : public BasePanel {
public:
    gc::Ref<gc::Image> ShowImg; // "Image/Show"
    gc::Ref<gc::Image> TipImg;  // "Image/Show/Tip"
    gc::Ref<gc::Text> InfoTmp;  // "Image/Show/Tip/Info"
    gc::Ref<gc::Button> CloseBtn; // on "Image"

    void Awake() override;
    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    using BasePanel::Show; // the panel's own show stays reachable beside the message's
    void Show(const std::string& str, std::function<void()> cb);
    // The message shown now (empty before the first Show).
    std::string Message() const;

private:
    int closeListener_ = 0;
};
