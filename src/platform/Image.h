#pragma once
// A UI picture filling its rectangle: a sprite tinted by the colour, or a plain colour when no
// sprite is set (a sprite path that names nothing draws nothing). Filled images show part of
// the picture: vertical or horizontal from an edge, or radial around the centre.
//
// Template values: "sprite", "fillMethod" ("None", "Vertical", "Horizontal", "Radial360"),
// "fillOrigin" (vertical: 0 bottom, 1 top; horizontal: 0 left, 1 right; radial: 0 bottom,
// 1 right, 2 top, 3 left), "fillAmount" (0–1), "fillClockwise", and those of Graphic.
#include "platform/Graphic.h"
#include "platform/SpriteKeyable.h"

#include <string>

namespace gc {

class Sprite;

class Image : public Graphic, public SpriteKeyable {
public:
    enum class FillMethod { None, Vertical, Horizontal, Radial360 };

    void SetSpritePath(const std::string& path) override;
    const std::string& SpritePath() const { return spritePath_; }
    const Sprite* GetSprite() const { return sprite_; }

    FillMethod Method() const { return method_; }
    void SetFillMethod(FillMethod m) { method_ = m; }
    int FillOrigin() const { return origin_; }
    void SetFillOrigin(int origin) { origin_ = origin; }
    float FillAmount() const { return amount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return clockwise_; }
    void SetFillClockwise(bool cw) { clockwise_ = cw; }

    void EmitUi(RenderList& list, const RectLayout& layout) const override;
    void Load(const nlohmann::json& fields) override;

private:
    void EmitRadial(RenderList& list, const RectLayout& layout, const class Picture* picture) const;

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    FillMethod method_ = FillMethod::None;
    int origin_ = 0;
    float amount_ = 1;
    bool clockwise_ = true;
};

} // namespace gc
