#pragma once
// The driver's keys for the guided sequences: "tutorial.running", "tutorial.step",
// "tutorial.target" and "tutorial.flags" (docs/driver.md).
void RegisterTutorialKeys();
