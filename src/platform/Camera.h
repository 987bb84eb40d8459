#pragma once
// An orthographic camera. Its node gives the position (with depth z) and the roll; "tilt" adds
// Euler angles in degrees about x (pitch, looking down for positive values) and y. "size" is
// half the height of the view in world units, across the 2340-pixel reference height. The
// first enabled camera is the main one; it maps the world for drawing, for the driver and for
// touch input (through View).
//
// Template values: "size", "tilt" [x, y, z], "background" (colour).
#include "platform/Component.h"
#include "platform/Math.h"

namespace gc {

class Camera : public Component {
public:
    ~Camera() override;
    static Camera* Main();

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0.01f ? size : 0.01f; }
    Vec3 Tilt() const { return tilt_; }
    void SetTilt(Vec3 eulerDegrees) { tilt_ = eulerDegrees; }
    Color Background() const { return background_; }
    void SetBackground(Color c) { background_ = c; }
    // Reference pixels per world unit.
    float PixelsPerUnit() const;

    // World point → (reference x, reference y, depth along the view axis from the camera).
    Vec3 WorldToScreen(Vec3 world) const;
    // Reference point with a depth along the view axis → world point.
    Vec3 ScreenToWorld(Vec3 screen) const;
    // The world point under a reference point on the plane z = planeZ.
    Vec3 ScreenToWorldOnPlane(Vec2 screen, float planeZ = 0) const;
    // Whether any part of the box (world centre and size) lies inside the view.
    bool IsBoxVisible(Vec3 center, Vec3 size) const;
    // The direction the camera looks along, in world space.
    Vec3 Forward() const;

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera axes in world space: right, up, forward.
    void Axes(Vec3& right, Vec3& up, Vec3& forward) const;

    float size_ = 5;
    Vec3 tilt_{};
    Color background_{0x1f / 255.0f, 0x26 / 255.0f, 0x30 / 255.0f, 1};
};

} // namespace gc
