#pragma once
// The driver's keys for the gear board of the battle scene: "board.seats", "board.ready" and
// "fight.coin" (docs/driver.md).
void RegisterBoardKeys();
