// Loading the configuration at boot: the real document, and documents that must stop the boot.
#include "SaveWorld.h"
#include "TempDir.h"
#include "core/DataContral.h"
#include "app/S0.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>

namespace {

// Saves go to a fresh folder (SaveWorld): a load that gets past the configuration reads them.
class DataContralTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        original_ = gc::Paths::GeneratedAssetsDir();
        std::string error;
        ASSERT_TRUE(gc::Resources::LoadBytes(DataContral::ConfigurationsFile, document_, &error)) << error;
    }
    void TearDown() override {
        gc::Paths::SetGeneratedAssetsDir(original_);
        SaveWorld::TearDown();
    }
    // Makes the game read bytes as its configuration document.
    void UseDocument(const std::string& bytes) {
        std::filesystem::create_directories(dir_ / "ExcleData");
        std::ofstream(dir_ / DataContral::ConfigurationsFile, std::ios::binary | std::ios::trunc) << bytes;
        gc::Paths::SetGeneratedAssetsDir(dir_.string());
    }

    std::string document_;
    std::string original_;
    TempDir documents_; // one folder per test, since tests run in parallel
    std::filesystem::path dir_ = documents_.Path();
};

TEST_F(DataContralTest, TheBuiltDocumentLoads) {
    bool finished = false;
    ASSERT_TRUE(DataContral::LoadData([&] { finished = true; })) << DataContral::LoadError();
    EXPECT_TRUE(finished);
    EXPECT_EQ(DataContral::ExcleData().m_LevelData.size(), 11u);
    EXPECT_NE(DataContral::ExcleData().GetItemData(1001), nullptr);
    EXPECT_EQ(DataContral::Config.CurrencyNames.at(0), "金币");
    EXPECT_EQ(DataContral::Config.LevelConfigs.at(0).Enemys.size(), 6u);
    // The rows hold every value of the document as it is: they encode to its very bytes.
    std::string bytes, error;
    ASSERT_TRUE(DataContral::ExcleData().Encode(bytes, error)) << error;
    EXPECT_EQ(bytes, document_);
}

TEST_F(DataContralTest, DamagedOrIncompleteDocumentsStopTheLoad) {
    GameConfigurations doc;
    std::string error, withoutLevels;
    ASSERT_TRUE(GameConfigurations::Decode(document_, doc, error));
    doc.m_LevelData.resize(5); // as if the file ended after the fifth level row
    ASSERT_TRUE(doc.Encode(withoutLevels, error));
    const std::pair<std::string, const char*> cases[] = {
        {document_.substr(0, document_.size() / 2), "damaged"},
        {std::string(64, '\xff'), "damaged"},
        {withoutLevels, "incomplete"},
        {"", "incomplete"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        UseDocument(bytes);
        bool finished = false;
        EXPECT_FALSE(DataContral::LoadData([&] { finished = true; }));
        EXPECT_FALSE(finished);
        EXPECT_NE(DataContral::LoadError().find(reason), std::string::npos) << DataContral::LoadError();
        EXPECT_TRUE(DataContral::ExcleData().m_LevelData.empty());
    }
    std::filesystem::remove_all(dir_);
    gc::Paths::SetGeneratedAssetsDir(dir_.string());
    gc::Paths::SetAssetsDir(dir_.string());
    EXPECT_FALSE(DataContral::LoadGameConfigurations("", nullptr));
    EXPECT_NE(DataContral::LoadError().find("missing asset"), std::string::npos);
    // A document that is there but cannot be read is not called missing.
    std::filesystem::create_directories(dir_ / DataContral::ConfigurationsFile);
    EXPECT_FALSE(DataContral::LoadGameConfigurations("", nullptr));
    EXPECT_NE(DataContral::LoadError().find("cannot read"), std::string::npos) << DataContral::LoadError();
    EXPECT_EQ(DataContral::LoadError().find("missing"), std::string::npos) << DataContral::LoadError();
    gc::Paths::SetAssetsDir(std::getenv("GEARCAR_ASSETS") ? std::getenv("GEARCAR_ASSETS") : GEARCAR_SOURCE_DIR "/assets");
}

TEST_F(DataContralTest, ABadDocumentEndsTheBootWithExitCodeOne) {
    UseDocument(document_.substr(0, 100));
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("Start"));
    scenes.ApplyPendingLoad();
    Frames(2);
    EXPECT_EQ(S0::State, S0::BootState::Failed);
    EXPECT_TRUE(gc::Application::QuitRequested());
    EXPECT_EQ(gc::Application::ExitCode(), 1);
    EXPECT_TRUE(Logged("boot stopped: the configuration document"));
}

} // namespace
