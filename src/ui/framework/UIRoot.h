#pragma once
// The interface root in the start scene; it survives scene loads. Every screen is a panel,
// opened, found and closed here by its exact class (a subclass of T is not a T):
//   Add<T>()   shows the open T, or opens one: the template "UI/<T>" under Root (a plain node
//              named T when there is no template), with a canvas whose sort order grows by 3
//              for each panel unless the panel presets one, then Init, Show and
//              Events::OnNewPanelAdd;
//   Get<T>()   the open T, or null;
//   Close<T>() closes it (saving the game); nothing at all when none is open.
// Root is the root's own node, so panels are found at "UIRoot/<panel>/...". The children
// "Effect" (a layer for interface effects) and "Mask" (a full-screen black image above every
// panel, used for fades) are made when the root wakes.
#include "core/SceneService.h"
#include "platform/ComponentRegistry.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TweenHandle.h"
#include "ui/framework/BasePanel.h"

#include <deque>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace gc {
class Image;
class Node;
} // namespace gc

class UIRoot : public SceneService<UIRoot, true> {
public:
    // The mask's canvas order: above every panel.
    static constexpr int kMaskSortOrder = 32000;
    // While false the interface never counts as being back at the main panel.
    static inline bool CanShowPanel = true;

    gc::Ref<gc::Node> Root;
    gc::Ref<gc::Node> Effect;
    gc::Ref<gc::Image> MaskImg;
    // The last sort order handed out; only grows.
    int currentUILayer = 0;
    // Actions waiting for the interface to be back at the main panel, oldest first.
    std::deque<std::function<void()>> BackEvts;

    void Awake() override;

    template <class T>
    T* Add();
    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    void Close() {
        Close(typeid(T));
    }

    // Runs cb now when the interface is at the main panel, else queues it.
    void AddBackEvts(std::function<void()> cb);
    // At the main panel: only MainPanel is open, or MainPanel and a tutorial overlay on top
    // (whatever the first panel is, with the overlay second), and CanShowPanel holds.
    bool ChackIsMainPanel() const;
    // Fades the mask to alpha value (0–1) over time seconds, linear, then runs action. The mask
    // catches the pointer while it shows.
    void SetMask(float value, float time, std::function<void()> action);
    // A world point of the game camera to a point of Root's rectangle (origin at its centre).
    gc::Vec3 GetUIPos(gc::Vec3 coinPos) const;
    // A screen point (reference frame) to a point of Root's rectangle (origin at its centre).
    gc::Vec2 ScreenToUIPos(gc::Vec2 pos) const;
    // The panels' canvas scale from the screen size: the screen height over 2340.
    void AdjustUIScale();
    float ScaleFactor() const { return scaleFactor_; }

    // The open panels' class names, oldest first.
    std::vector<std::string> PanelNames() const;
    BasePanel* Find(std::type_index type) const;
    // The first open panel registered under this class name (for classes this folder cannot
    // name, such as the tutorial overlay).
    BasePanel* FindByName(const std::string& name) const;
    void Close(std::type_index type);

private:
    struct Entry {
        gc::Ref<BasePanel> panel;
        std::type_index type;
        std::string name;
    };
    // The template "UI/<name>" instantiated under Root, or a plain node of that name.
    gc::Node* OpenNode(const std::string& name);
    void Place(BasePanel* panel, std::type_index type, const std::string& name);
    // Entries whose panel is gone (its object destroyed directly) are dropped.
    void Prune();
    gc::Routine IBackEvt();

    std::vector<Entry> m_currentUI;
    gc::TweenHandle maskFade_;
    float scaleFactor_ = 1;
};

template <class T>
T* UIRoot::Add() {
    if (BasePanel* open = Find(typeid(T))) {
        open->Show();
        return static_cast<T*>(open);
    }
    const std::string name = gc::ComponentRegistry::NameOf(typeid(T));
    gc::Node* n = OpenNode(name);
    T* panel = n->Get<T>();
    if (!panel) panel = n->template Add<T>();
    Place(panel, typeid(T), name);
    return panel;
}
