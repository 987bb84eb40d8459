#pragma once
// Base of every screen opened through UIRoot. A panel is opened once (UIRoot::Add places it,
// gives it a canvas and calls Init, then Show), may be hidden and shown, and is closed for good
// by UIRoot::Close, which calls Destroy: Close (which saves the game) and then the end of its
// object. Every override of Close calls the base, so closing any panel saves.
#include "platform/Component.h"
#include "platform/Node.h"
#include "ui/framework/NodeFind.h"

class BasePanel : public gc::Component {
public:
    // -1 until UIRoot hands out a sort order; a panel class may preset its own.
    int currentSortLayer = -1;

    virtual int GetCurrentSortLayer() const { return currentSortLayer; }
    // Stores the order and gives it to the panel's canvas.
    virtual void SetCurrentSortLayer(int layer);
    // Called once, right after the panel is opened: a tutorial overlay that is open moves to
    // the last place among its siblings, so it stays above the new panel.
    virtual void Init();
    // The close button; each panel with one overrides it.
    virtual void CloseBtnCB() {}
    // Saves the player's data. Overrides remove the listeners their Init added.
    virtual void Close();
    // Close, then the end of the panel's object.
    virtual void Destroy();
    virtual void Hide();
    virtual void Show();

protected:
    // The component T on the panel's child at path ("Root/Yes"), or null.
    template <class T>
    T* ChildAt(const char* path) const {
        return FindIn<T>(node(), path);
    }
};
