/*
 * Drives AudioControl over a loaded save and reads the result from the audio sources themselves.
 * The fixture loads the data, instantiates the sound pool, then builds and initialises the
 * control. Looping effects are found by name in LoopMusic, while a one-shot has to be looked for
 * among the active children of the pool.
 */
#include "core/SaveWorld.h"
#include "fx/AudioControl.h"
#include "fx/Pool_Sound.h"
#include "platform/AudioSource.h"
#include "platform/Node.h"
#include "platform/Resources.h"

namespace {

class AudioControlTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        DataContral::LoadData(nullptr);
        ASSERT_NE(gc::Resources::Instantiate("Pool/Pool_Sound"), nullptr);
        BuildInScene(R"({"name": "AudioControl", "components": [{"type": "AudioControl"}]})");
        ASSERT_TRUE(AudioControl::Inst);
        AudioControl::Inst->Init();
    }
    static AudioControl& Audio() { return *AudioControl::Inst; }
    static float LoopVolume(const std::string& name) {
        return Audio().LoopMusic.at(name)->Get<gc::AudioSource>()->Volume();
    }
};

TEST_F(AudioControlTest, ANewSavePlaysMusicAndEffectsAtHalfVolume) {
    Audio().ShowMusic("主界面循环");
    EXPECT_EQ(Audio().CurrentMusic(), "主界面循环");
    EXPECT_FLOAT_EQ(Audio().Music->Volume(), 0.5f);
    Audio().ShowLoopSFX("加特林普攻循环");
    EXPECT_FLOAT_EQ(LoopVolume("加特林普攻循环"), 0.5f);
}

TEST_F(AudioControlTest, ALoopRunsOncePerNameAndTakesAVolumeChangeAtOnce) {
    Audio().ShowLoopSFX("加特林普攻循环");
    // The node is kept so that the second request can be seen to reuse it, and so that its state
    // can still be read after the loop is hidden.
    gc::Node* carrier = Audio().LoopMusic.at("加特林普攻循环").Get();
    Audio().ShowLoopSFX("加特林普攻循环");
    EXPECT_EQ(Audio().LoopMusic.size(), 1u);
    EXPECT_EQ(Audio().LoopMusic.at("加特林普攻循环").Get(), carrier);

    DataContral::playerData->SFXScale = 0.2f;
    Audio().RefreshSFXScale();
    EXPECT_FLOAT_EQ(LoopVolume("加特林普攻循环"), 0.2f);

    // A second loop keeps LoopMusic from being empty after the first is hidden, so HideAllLoopSFX
    // has something to clear.
    Audio().ShowLoopSFX("手雷爆炸");
    Audio().HideLoopSFX("加特林普攻循环");
    EXPECT_FALSE(carrier->ActiveSelf()) << "handed back to the sound pool";
    EXPECT_FALSE(Audio().HasLoopSFX("加特林普攻循环"));
    Audio().HideAllLoopSFX();
    EXPECT_TRUE(Audio().LoopMusic.empty());
}

TEST_F(AudioControlTest, AOneShotCarrierStaysOutOfThePoolForItsTime) {
    AudioControl::ShowSFX("建筑物爆炸", 7);
    gc::Node* carrier = nullptr;
    for (std::size_t i = 0; i < Pool_Sound::Tra->ChildCount(); ++i)
        if (Pool_Sound::Tra->Child(i)->ActiveSelf()) carrier = Pool_Sound::Tra->Child(i);
    ASSERT_NE(carrier, nullptr);
    // At 60 frames a second this is 6 of the 7 seconds asked for; the 61 frames below bring it to
    // 421, just past the end at 420.
    Frames(6 * 60);
    EXPECT_TRUE(carrier->ActiveSelf()) << "the 2-second default of the template does not govern this play";
    Frames(61);
    EXPECT_FALSE(carrier->ActiveSelf());
}

} // namespace
