#pragma once
// The workshop over the real tables, templates and a fresh save of a player past the first
// fight: the interface root with its pools, the main panel open on the level selector, and
// helpers to read the wallet and the open panels.
#include "core/SaveWorld.h"

#include <string>

class MainPanel;

class WorkshopWorld : public SaveWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    MainPanel& Main() const;
    float Coins() const;
    float Diamonds() const;
    void SetWallet(float coins, float diamonds) const;
    bool IsOpen(const std::string& panel) const;
    // The node at the path under the interface root exists and shows.
    static bool Active(const std::string& path);
    // The message pop-up's text, empty when none shows.
    std::string Tip() const;
    // Clicks the button at the path under the interface root, then runs a frame.
    void Click(const std::string& path);
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
};
