#pragma once
// The driver's keys of the rewarded videos and of the fight screens.
void RegisterFightKeys();
