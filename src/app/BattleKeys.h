#pragma once
// The driver's keys of a level in the battle scene: "battle.state", "battle.houseIndex",
// "battle.house", "battle.enemies", "battle.result", "car", "car.hp" (settable) and "camera.mode"
// (docs/driver.md).
void RegisterBattleKeys();
