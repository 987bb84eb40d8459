#pragma once
// Draws a sprite at its node, centred, at 100 pixels per world unit (or at a set size), with a
// tint colour, flips and the two material values the game's shaders had:
//   "_Fade"       0–0.5, how far the picture is flashed toward white (the hit flash);
//   "_ClipUvDown" 0–1, the part of the picture shown, from the bottom up (the charge overlay;
//                 1 shows all of it).
//
// A tiled sprite repeats its picture side by side across its drawn width (each copy as tall as
// the drawn height, at the picture's proportions, the last one cut off), so a street layer is
// one renderer however wide it is. The horizontal fill shows the picture's left part (an HP
// bar's fill).
//
// Template values: "sprite" (resource path), "color", "flipX", "flipY", "size" [w, h] (world
// units; 0 keeps the picture's), "fade", "clipUvDown", "tiled", "tileOffset", "fillAmount" (0–1
// from the left),
// and the sorting values of Renderable.
#include "platform/Colorable.h"
#include "platform/Renderable.h"
#include "platform/SpriteKeyable.h"

#include <string>

namespace gc {

class Sprite;

class SpriteRenderer : public Renderable, public Colorable, public SpriteKeyable {
public:
    static constexpr float kMaxFade = 0.5f;

    // The sprite by resource path; an unknown path is reported once and draws nothing.
    void SetSpritePath(const std::string& path) override;
    const std::string& SpritePath() const { return spritePath_; }
    const Sprite* GetSprite() const { return sprite_; }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    // Drawn size in world units; (0, 0) draws the picture's own size.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    // The size actually drawn, in world units before the node's scale.
    Vec2 DrawnSize() const;

    float Fade() const { return fade_; }
    void SetFade(float fade);
    float ClipUvDown() const { return clipUvDown_; }
    void SetClipUvDown(float clip);
    bool Tiled() const { return tiled_; }
    void SetTiled(bool tiled) { tiled_ = tiled; }
    // How far the tiled pictures are shifted to the left (world units; scrolls a tread or a belt).
    float TileOffset() const { return tileOffset_; }
    void SetTileOffset(float offset) { tileOffset_ = offset; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // The material values by their shader names ("_Fade", "_ClipUvDown"); other names are
    // reported once and ignored (read as 0).
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;

    void Emit(RenderList& list) const override;
    void Load(const nlohmann::json& fields) override;

private:
    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    Color color_{};
    bool flipX_ = false, flipY_ = false;
    Vec2 size_{};
    float fade_ = 0;
    float clipUvDown_ = 1;
    bool tiled_ = false;
    float tileOffset_ = 0;
    float fillAmount_ = 1;

    // One copy of the picture: local x from left to right, u from u0 to u1.
    void EmitPart(RenderList& list, float left, float right, float u0, float u1) const;
};

} // namespace gc
