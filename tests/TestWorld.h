#pragma once
// A clean engine for each test: fresh time, scenes, routines, events and settings, the real
// component types and assets, and helpers to run frames and read the log.
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames of 1/60 s.
    void Frames(int n);
    // Every log line written since the test began.
    const std::vector<std::string>& LogLines() const { return lines_; }
    bool Logged(const std::string& text) const;
    // A node tree built from a template text, placed as a root of the active scene and woken;
    // null (with a test failure) when the text does not build.
    gc::Node* BuildInScene(const std::string& templateJson);
    // Reads assets from tests/fixtures/assets until the test ends.
    void UseFixtureAssets();

private:
    std::vector<std::string> lines_;
    int hook_ = 0;
    std::string savedAssets_;
};
