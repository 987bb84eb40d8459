#pragma once
// The board's layout carrier over the car: the seat and border templates, the grid size in
// columns and rows and the spacing between seat centres. The seats themselves are laid out in
// the scene (tools/board_layout.py writes them), so nothing is placed at run time.
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

class GearBG : public gc::Component {
public:
    std::string SeatTemplate;
    std::string BorderTemplate;
    int X = 0;
    int Y = 0;
    gc::Vec2 GridSize{1.4f, 1.4f};

    void Load(const nlohmann::json& fields) override;
};
