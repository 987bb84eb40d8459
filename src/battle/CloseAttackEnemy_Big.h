#pragma once
// The big close-combat walker: the same behaviour on a bigger, slower, stronger template.
#include "battle/CloseAttackEnemy.h"

class CloseAttackEnemy_Big : public CloseAttackEnemy {};
