#pragma once
// Registers every component type that templates and scenes may name, and hands core the hooks it
// calls into the game.
void RegisterComponentTypes();
