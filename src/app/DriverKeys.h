#pragma once
// Registers every key of the driver: the board's, the progression's, the interface's, and those of the run itself
// (scene, boot state, save warnings, game clock, configuration, engine counters; docs/driver.md).
void RegisterAutomationKeys();
