#pragma once
// Everything whose attack animation calls back into it (fight units, bombers, drones).
#include <string>

class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void StartAttack(const std::string& key) = 0;
    virtual void OnAttack(const std::string& key) = 0;
    virtual void EndAttack(const std::string& key) = 0;
    virtual void CustomEvent(const std::string& key) = 0;
};
