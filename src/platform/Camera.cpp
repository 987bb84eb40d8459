/*
 * Maps points between world space and the reference screen for an orthographic camera. Axes turns
 * the tilt and the node's roll into three perpendicular unit vectors; WorldToScreen projects onto
 * them and ScreenToWorld adds them up again, so each undoes the other. Enabled cameras stand in
 * one list in the order they were enabled, and the front one answers for the world through the
 * mapper given to View.
 */
#include "platform/Camera.h"

#include "platform/Canvas.h"
#include "platform/JsonFields.h"
#include "platform/Node.h"
#include "platform/Screen.h"
#include "platform/View.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

namespace gc {

namespace {

std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Rotation about z, then x, then y (the order of Euler angles in the editor the scenes come from).
Vec3 Rotate(Vec3 v, Vec3 euler) {
    const float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    const float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    const float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    return {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
}

} // namespace

// Erased here as well as in OnDisable, so the list cannot keep a pointer to a destroyed camera; a
// second erase finds nothing.
Camera::~Camera() { std::erase(cameras(), this); }

Camera* Camera::Main() { return cameras().empty() ? nullptr : cameras().front(); }

// The view is 2 * size_ units high: with a height of 2340 and size 5, that is 2340 / 10 = 234
// pixels per unit.
float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * size_); }

void Camera::Axes(Vec3& right, Vec3& up, Vec3& forward) const {
    const Vec3 euler{tilt_.x, tilt_.y, tilt_.z + (node() ? node()->Rotation() : 0.0f)};
    right = Rotate({1, 0, 0}, euler);
    up = Rotate({0, 1, 0}, euler);
    forward = Rotate({0, 0, 1}, euler);
}

Vec3 Camera::Forward() const {
    Vec3 r, u, f;
    Axes(r, u, f);
    return f;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec3 r, u, f;
    Axes(r, u, f);
    const Vec3 d = world - (node() ? node()->Position() : Vec3{});
    const float ppu = PixelsPerUnit();
    const Vec2 screen = Screen::Size();
    // Screen y grows downwards, hence the minus: at 234 pixels per unit, a point one unit along
    // the up axis lands 234 pixels above the middle. Depth stays in world units.
    return {screen.x / 2 + d.Dot(r) * ppu, screen.y / 2 - d.Dot(u) * ppu, d.Dot(f)};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Vec3 r, u, f;
    Axes(r, u, f);
    const float ppu = PixelsPerUnit();
    const Vec2 size = Screen::Size();
    const float x = (screen.x - size.x / 2) / ppu, y = (size.y / 2 - screen.y) / ppu;
    return (node() ? node()->Position() : Vec3{}) + r * x + u * y + f * screen.z;
}

Vec3 Camera::ScreenToWorldOnPlane(Vec2 screen, float planeZ) const {
    const Vec3 origin = ScreenToWorld({screen.x, screen.y, 0});
    const Vec3 f = Forward();
    if (std::fabs(f.z) < 1e-6f) return {origin.x, origin.y, planeZ}; // looking along the plane
    // Steps along the view until z reaches planeZ: from z = -10 with f.z = 0.5 and planeZ = 0, the
    // step is 10 / 0.5 = 20.
    return origin + f * ((planeZ - origin.z) / f.z);
}

void Camera::Load(const nlohmann::json& fields) {
    float size = size_;
    JsonFields::Read(fields, "size", size);
    // Goes through the setter for its lower limit of 0.01, which keeps PixelsPerUnit from dividing
    // by zero.
    SetOrthographicSize(size);
    JsonFields::Read(fields, "tilt", tilt_);
    JsonFields::Read(fields, "background", background_);
}

void Camera::OnEnable() {
    cameras().push_back(this);
    // The static initialiser runs once, at the first camera enabled. The mapper looks up Main() on
    // each call, so it follows later changes of camera.
    static const bool installed = [] {
        View::SetMapper([](Vec3 w) {
            const Camera* cam = Main();
            if (!cam) return View::DefaultMap(w);
            const Vec3 s = cam->WorldToScreen(w);
            return Vec2{s.x, s.y};
        });
        return true;
    }();
    (void)installed;
}

void Camera::OnDisable() { std::erase(cameras(), this); }

bool Camera::IsBoxVisible(Vec3 center, Vec3 size) const {
    // The box's outline on the screen is the hull of its eight corners; its bounding rectangle
    // against the reference screen is exact for an untilted camera and generous for a tilted one.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // Bits 0, 1 and 2 of i pick the side on x, y and z: i = 5 is the corner at +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{center.x + ((i & 1) ? 0.5f : -0.5f) * size.x, center.y + ((i & 2) ? 0.5f : -0.5f) * size.y,
                          center.z + ((i & 4) ? 0.5f : -0.5f) * size.z};
        const Vec3 p = WorldToScreen(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Vec2 screen = Canvas::ScreenSize();
    // Touching an edge counts as visible, and depth plays no part in the test.
    return maxX >= 0 && minX <= screen.x && maxY >= 0 && minY <= screen.y;
}

} // namespace gc
