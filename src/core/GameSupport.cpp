#include "core/GameSupport.h"

#include "platform/Log.h"

void GameSupport::Init() { gc::Log::Info("GameSupport Init [placeholder: the game clock is not built yet]"); }
