#pragma once
// One segment of the red-point tree; its count is the sum of the counts set below it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A red-point listener; owner identifies it for removal (a widget passes itself).
struct RedPointCallback {
    const void* owner = nullptr;
    std::function<void(int)> fn;
};

class RedPointNode {
public:
    explicit RedPointNode(std::string n) : name(std::move(n)) {}

    std::string name;
    int passCnt = 0;
    int enCnt = 0;
    int redpoinCnt = 0;
    std::map<std::string, std::unique_ptr<RedPointNode>> children;
    std::vector<RedPointCallback> updateCb;

    RedPointNode* Child(const std::string& segment) const;
    // Calls every listener with the node's count.
    void Notify() const;
};
