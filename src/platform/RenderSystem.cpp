/*
 * Builds a frame's render list and sends it to the current backend or into a PNG. The engine's
 * Render stage calls DrawFrame, while screenshots go through SavePng with a target of their own;
 * both share BuildFrame, which sorts and emits the world renderers and then the canvases.
 * UseBackend and UseOffscreen choose where the stage's frames go.
 */
#include "platform/RenderSystem.h"

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/OffscreenTarget.h"
#include "platform/RenderList.h"
#include "platform/Renderable.h"
#include "platform/Screen.h"
#include "platform/Screenshot.h"
#include "platform/ScaledPictures.h"
#include "platform/View.h"

#include <algorithm>
#include <cmath>

namespace gc {

void RenderSystem::Install() {
    // The static's initialiser runs once, so repeated calls don't add a second hook and draw each
    // frame twice.
    static const bool installed = [] {
        Engine::Inst().AddStageHook(Engine::Stage::Render, [] { DrawFrame(); });
        Screenshot::SetPainter([](const std::string& path, std::string* error) {
            return SavePng(path, static_cast<int>(Screen::Size().x), static_cast<int>(Screen::Size().y),
                           error);
        });
        return true;
    }();
    (void)installed;
}

void RenderSystem::UseBackend(RenderBackend* backend) {
    owned_.reset();
    current_ = backend;
}

bool RenderSystem::UseOffscreen(int width, int height, std::string* error) {
    auto target = std::make_unique<OffscreenTarget>(width, height);
    // A target that failed is dropped here, before the current backend is touched, so the old one
    // stays in use.
    if (!target->Ok()) {
        if (error) *error = target->Error();
        return false;
    }
    // Moving the unique_ptr leaves the target at the same address, so the raw pointer stays valid.
    current_ = target.get();
    owned_ = std::move(target);
    return true;
}

Color RenderSystem::Background() {
    const Camera* cam = Camera::Main();
    return cam ? cam->Background() : Color{0x1f / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1};
}

void RenderSystem::BuildFrame(RenderList& list, float pixelScale, bool oneOff) {
    list.Clear();
    list.SetPixelScale(pixelScale);
    ScaledPictures::BeginFrame(oneOff);
    struct Item {
        const Renderable* r;
        float depth;
        std::size_t enabled; // ties keep the order the renderers were enabled in
    };
    // Static to reuse its memory from frame to frame. An Emit must therefore not start another
    // BuildFrame, which would clear the items while they are being walked.
    static std::vector<Item> items;
    items.clear();
    const Camera* cam = Camera::Main();
    for (const Renderable* r : Renderable::All()) {
        const Vec3 p = r->node()->Position();
        const float depth = cam ? cam->WorldToScreen(p).z : p.z;
        // A NaN would break the sort's ordering; such a renderer sorts as if at depth 0.
        items.push_back({r, std::isnan(depth) ? 0 : depth, items.size()});
    }
    // A plain sort with the enabling order as the last key: a stable sort would allocate.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->SortingLayer() != b.r->SortingLayer()) return a.r->SortingLayer() < b.r->SortingLayer();
        if (a.r->SortingOrder() != b.r->SortingOrder()) return a.r->SortingOrder() < b.r->SortingOrder();
        // The larger depth goes first: of two renderers at 12 and 5 in the same layer and order,
        // the one at 5 is drawn later and covers the other.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.enabled < b.enabled;
    });
    for (const Item& it : items) it.r->Emit(list);
    // Emitted after the world so that the canvases lie on top.
    Canvas::EmitAll(list);
}

void RenderSystem::DrawFrame() {
    if (!current_) return;
    static RenderList list;
    BuildFrame(list, current_->PixelScale(), false);
    current_->Draw(list, Background());
}

bool RenderSystem::SavePng(const std::string& path, int width, int height, std::string* error) {
    OffscreenTarget target(width, height);
    if (!target.Ok()) {
        if (error) *error = target.Error();
        return false;
    }
    // A list of its own, so the one DrawFrame keeps between frames is left alone.
    RenderList list;
    BuildFrame(list, target.PixelScale(), true);
    target.Draw(list, Background());
    return target.SavePng(path, error);
}

} // namespace gc
