#pragma once
// A repeating background layer (sky, skylines, street) that copies part of the camera's movement:
// followWeight (1, 0) keeps it fixed on the screen horizontally, (0, 0) fixes it in the world.
// When the camera has moved a whole picture width away, the layer steps by whole picture widths
// towards it, so the repeating picture never shows a seam or an end. The battle camera moves the
// layers after it has moved itself (FollowAll), so they never lag a frame behind.
//
// Template value: "followWeight" [x, y]. The layer's sprite renderer should be tiled and at least
// three pictures wide.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

class ParallaxBackground : public gc::Component {
public:
    gc::Ref<gc::Node> mainCameraTrans;
    gc::Vec3 lastCameraPosition;
    float textureUnitSizeX = 0;
    gc::Vec2 followWeight;

    // Sets the sprite's drawn height to its picture's (width kept).
    void ReastSize();
    // One step of every layer after the camera moved.
    static void FollowAll();

    void Load(const nlohmann::json& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One step towards the camera, now at now.
    void Follow(gc::Vec3 now);
    bool started_ = false;
    static std::vector<ParallaxBackground*>& live();
};
