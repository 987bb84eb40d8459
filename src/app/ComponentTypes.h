#pragma once
// Registers every component type that templates and scenes may name, and the driver's keys.
void RegisterComponentTypes();
void RegisterAutomationKeys();
