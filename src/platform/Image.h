#pragma once
// A UI picture filling its rectangle: a sprite tinted by the colour, or a plain colour when no
// sprite is set (a sprite path that names nothing draws nothing). Filled images show part of
// the picture: vertical or horizontal from an edge, or radial around the centre. A sliced image
// (9-slice) keeps its picture's borders at their size and stretches the middle, for frames and
// buttons of any size. The grey look draws the picture desaturated (locked, disabled); the
// outline draws its silhouette around it in a colour.
//
// Template values: "sprite", "fillMethod" ("None", "Vertical", "Horizontal", "Radial360"),
// "fillOrigin" (vertical: 0 bottom, 1 top; horizontal: 0 left, 1 right; radial: 0 bottom,
// 1 right, 2 top, 3 left), "fillAmount" (0–1), "fillClockwise", "imageType" ("Simple", "Sliced"),
// "border" ([left, right, top, bottom] in picture pixels), "borderScale" (canvas units per
// border pixel, default 1), "grey", "outlineColor", "outlineWidth" (canvas units; 0: none), and
// those of Graphic.
#include "platform/Graphic.h"
#include "platform/ScaledPictures.h"
#include "platform/SpriteKeyable.h"

#include <array>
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

    bool Grey() const { return grey_; }
    void SetGrey(bool on) { grey_ = on; }
    void SetSliced(bool on) { sliced_ = on; }
    void SetBorder(float left, float right, float top, float bottom) { border_ = {left, right, top, bottom}; }

    void EmitUi(RenderList& list, const RectLayout& layout) const override;
    void Load(const nlohmann::json& fields) override;

private:
    // The output pixels the whole picture covers: the rectangle's, or for a sliced image the
    // picture's own size at the scale its corners are drawn at.
    Vec2 CoveredPixels(const RectLayout& layout, float pixelScale) const;
    // Canvas units per border pixel of a sliced image in a rectangle of that size.
    float SliceScale(Vec2 size) const;
    void EmitBody(RenderList& list, const RectLayout& layout, const class Picture* picture, Color color,
                  bool silhouette) const;
    // The part of the rectangle between the fractions from and to (x from the left, y from the
    // bottom) with the picture between uvFrom and uvTo.
    void EmitPart(RenderList& list, const RectLayout& layout, const class Picture* picture, Color color,
                  bool silhouette, Vec2 from, Vec2 to, Vec2 uvFrom, Vec2 uvTo) const;
    void EmitSliced(RenderList& list, const RectLayout& layout, const class Picture* picture, Color color,
                    bool silhouette) const;
    void EmitRadial(RenderList& list, const RectLayout& layout, const class Picture* picture) const;

    std::string spritePath_;
    const Sprite* sprite_ = nullptr;
    FillMethod method_ = FillMethod::None;
    int origin_ = 0;
    float amount_ = 1;
    bool clockwise_ = true;
    bool sliced_ = false;
    std::array<float, 4> border_{};
    float borderScale_ = 1;
    // The pieces of a sliced image at the sizes they are drawn at, left column first, bottom up.
    mutable std::array<ScaledPictures, 9> pieces_;
    bool grey_ = false;
    Color outlineColor_{0, 0, 0, 1};
    float outlineWidth_ = 0;
};

} // namespace gc
