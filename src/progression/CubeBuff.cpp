/*
 * Runs a timed boost and mirrors it into the magic cube model. Start and End switch the cube's
 * buff state, and Update stores the time passed to it. The base buff acts first in each of them,
 * and without a cube model only that base part happens.
 */
#include "progression/CubeBuff.h"

#include "core/DataContral.h"
#include "progression/PlayerModel.h"

#include <algorithm>

namespace {

// The cubes of the current world; none before the boot has built the models.
MagicCubeModel* Cubes() {
    return DataContral::Player ? DataContral::CurrentWorld().MagicCube.get() : nullptr;
}

} // namespace

CubeBuff::CubeBuff(std::string name, float d, int index, std::function<void()> startCB,
                   std::function<void(float)> updataCB, std::function<void()> endCB)
    : BaseBuff(std::move(name), d, std::move(startCB), std::move(updataCB), std::move(endCB)), Index(index) {}

void CubeBuff::Start() {
    BaseBuff::Start();
    if (MagicCubeModel* cubes = Cubes()) cubes->SetCubeBuffState(Index, true);
}

void CubeBuff::Update(float time) {
    BaseBuff::Update(time);
    // Keeps the stored time from going negative: -0.02 is saved as 0.
    if (MagicCubeModel* cubes = Cubes()) cubes->SetTime(Index, std::max(0.0f, time));
}

void CubeBuff::End() {
    BaseBuff::End();
    if (MagicCubeModel* cubes = Cubes()) cubes->SetCubeBuffState(Index, false);
}
