#pragma once
// Where the game's models report their analytics events (the weapons' "advanced", the card
// level's "card"). The models sit below the services, so the application points Send at the
// analytics service (SDKManager::SendEvent) at start; while it is empty an event is only
// written to the game's log.
#include <functional>
#include <map>
#include <string>

class Analytics {
public:
    using Sender = std::function<void(const std::string& name, const std::map<std::string, int>& params)>;
    static inline Sender Send;

    static void Report(const std::string& name, const std::map<std::string, int>& params);
};
