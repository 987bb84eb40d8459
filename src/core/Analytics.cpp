/*
 * Passes an event straight to Send when one is set; otherwise flattens it into one log line,
 * parameters in key order.
 */
#include "core/Analytics.h"

#include "platform/Log.h"

void Analytics::Report(const std::string& name, const std::map<std::string, int>& params) {
    if (Send) {
        Send(name, params);
        return;
    }
    std::string line = "analytics " + name;
    for (const auto& [key, value] : params) line += " " + key + "=" + std::to_string(value);
    gc::Log::Info(line + " (no analytics service set)");
}
