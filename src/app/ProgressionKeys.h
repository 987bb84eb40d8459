#pragma once
// The driver's keys for the progression models: the wallet, levels, weapons, items, research,
// attributes, fight gears, boxes and red points (docs/driver.md).
void RegisterProgressionKeys();
