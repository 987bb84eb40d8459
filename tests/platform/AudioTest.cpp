/*
 * Exercises clip lookup, one-shots, named loops, audio sources and the pooled sound carriers, and
 * reads the outcome back through playing and loop queries and the log. The fixture starts audio
 * headless once the world is up and shuts it down before the world goes. The device tests call
 * Init(false) on top of that, with the SDL driver chosen through an environment variable. Loops
 * and sources keep their state even when nothing is audible, so most checks need no sound card.
 */
#include "TestWorld.h"

#include "fx/Pool_Sound.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Node.h"
#include "platform/Resources.h"

#include <algorithm>
#include <cstdlib>

using gc::Audio;

namespace {

class AudioTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Audio::Init(true);
    }
    void TearDown() override {
        Audio::Shutdown();
        TestWorld::TearDown();
    }
    // Counts the entries instead of asking whether one exists, so a message that repeats can be
    // told from one said once. The whole log is searched, with what SetUp caused included.
    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(LogLines().begin(), LogLines().end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
};

TEST_F(AudioTest, NoSoundDeviceMeansSilenceSaidOnce) {
    // A driver name SDL does not know makes the device fail to open even on a machine that has
    // sound. It must be set before Init and is removed right after, so later tests do not inherit
    // it.
    setenv("SDL_AUDIODRIVER", "gearcar-no-such-driver", 1);
    Audio::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(Audio::IsSilent());
    EXPECT_EQ(Lines("no sound device"), 1);
    for (int i = 0; i < 20; ++i) Audio::PlayOneShot("点击按钮音效");
    Audio::PlayLoop("加特林普攻循环");
    Audio::SetSoundVolume(0.5f);
    EXPECT_EQ(Lines("plays silently"), 2); // the headless start, then the failed device
    EXPECT_TRUE(Audio::HasLoop("加特林普攻循环"));
}

TEST_F(AudioTest, MixerPlaysThroughSdlsSilentDriver) {
    // SDL's dummy driver takes the samples and plays none, so the real mixer path runs without a
    // sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init(false);
    unsetenv("SDL_AUDIODRIVER");
    if (Audio::IsSilent()) GTEST_SKIP() << "SDL has no dummy sound driver here";
    EXPECT_TRUE(Logged("playing through SDL_mixer"));
    gc::Node* n = gc::Node::Create("Speaker");
    auto* music = n->Add<gc::AudioSource>();
    music->music = true;
    music->loop = true;
    music->SetClip("Bgm");
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    Audio::SetMusicVolume(0.5f);
    const int shot = Audio::PlayOneShot("点击按钮音效", 0.5f);
    EXPECT_NE(shot, 0);
    Audio::PlayLoop("加特林普攻循环");
    EXPECT_TRUE(Audio::HasLoop("加特林普攻循环"));
    n->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    Audio::StopAllLoops();
    EXPECT_FALSE(Audio::HasLoop("加特林普攻循环"));
}

TEST_F(AudioTest, ClipsAreFoundByNameAndCachedMissingOnesToo) {
    EXPECT_NE(Audio::Clip("拿起齿轮"), nullptr);
    EXPECT_EQ(Audio::Clip("拿起齿轮"), Audio::Clip("拿起齿轮"));
    EXPECT_EQ(Audio::Clip("没有这个声音"), nullptr);
    EXPECT_TRUE(Audio::HasClipCached("没有这个声音"));
    EXPECT_EQ(Audio::Clip("没有这个声音"), nullptr);
    // Two lookups above but one message: the failed search is cached too, and the second lookup is
    // answered from there.
    EXPECT_EQ(Lines("no sound \"没有这个声音\""), 1);
    EXPECT_EQ(Audio::Clip("../secrets"), nullptr);
    EXPECT_TRUE(Logged("is not a sound name"));
    EXPECT_EQ(Audio::PlayOneShot("没有这个声音"), 0);
}

TEST_F(AudioTest, NamedLoopsRunOncePerName) {
    Audio::PlayLoop("加特林普攻循环", 0.5f);
    Audio::PlayLoop("加特林普攻循环", 0.5f);
    EXPECT_TRUE(Audio::HasLoop("加特林普攻循环"));
    // One stop is enough after two starts, as loops are kept by name and not counted.
    Audio::StopLoop("加特林普攻循环");
    EXPECT_FALSE(Audio::HasLoop("加特林普攻循环"));
    Audio::PlayLoop("加特林普攻循环");
    Audio::PlayLoop("Bgm");
    Audio::StopAllLoops();
    EXPECT_FALSE(Audio::HasLoop("Bgm"));
    Audio::PlayLoop("没有这个声音");
    EXPECT_FALSE(Audio::HasLoop("没有这个声音"));
}

TEST_F(AudioTest, CarriersFromTheSoundPoolPlayAndGoQuietWhenHandedBack) {
    gc::Resources::Instantiate("Pool/Pool_Sound");
    gc::Node* loop = Pool_Sound::GetResources("SFX_Loop");
    ASSERT_NE(loop, nullptr);
    auto* source = loop->Get<gc::AudioSource>();
    source->SetClip("加特林普攻循环");
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(0.25f); // reaches the running loop at once
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    // The source is still read after this, so handing a carrier back must silence it without
    // destroying it.
    Pool_Sound::RemoveResources(loop);
    EXPECT_FALSE(source->IsPlaying());

    gc::Node* once = Pool_Sound::GetResources("SFX_Once");
    once->Get<gc::AudioSource>()->SetClip("点击按钮音效");
    once->Get<gc::AudioSource>()->Play();
    Frames(125);
    EXPECT_FALSE(once->ActiveSelf()); // back in the pool after its 2 s
}

} // namespace
