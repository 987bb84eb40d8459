#pragma once
// The driver's keys for the interface and the sound: "ui.panels", "ui.tip", "audio.music",
// "audio.volume.music" and "audio.volume.sfx" (docs/driver.md).
void RegisterUiKeys();
