#pragma once
// What the level and multiple gears share in how they look: bright or dimmed with their group.
class BaseGear;

class GearLook {
public:
    // Colours the gear's picture white when isShow, grey otherwise, if it differs from shown;
    // then shown := isShow.
    static void SetShowState(BaseGear& gear, bool& shown, bool isShow);
};
