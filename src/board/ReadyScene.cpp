#include "board/ReadyScene.h"

#include "platform/Log.h"

void ReadyScene::Start() { gc::Log::Info("ReadyScene Start [placeholder: the workshop is not built yet]"); }
