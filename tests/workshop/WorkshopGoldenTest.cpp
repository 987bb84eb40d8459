#include "WorkshopWorld.h"
#include "GoldenImage.h"

#include "board/ReadyScene.h"
#include "core/Enums.h"
#include "ui/framework/UIRoot.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/CDKEYPanel.h"
#include "ui/panels/MagicCubePanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/ResourcesItemPanel.h"
#include "ui/panels/SettingPanel.h"
#include "ui/panels/ShopPanel.h"
#include "ui/panels/StudyPanel.h"
#include "ui/panels/WeaponPanel.h"

#include <functional>

namespace {

class WorkshopGolden : public WorkshopWorld {};

// Each workshop page as a new player sees it, on the reference phone screen, over the
// workshop scene's backdrop.
TEST_F(WorkshopGolden, EachPageMatchesItsGoldenImage) {
    auto& scenes = gc::Engine::Inst().Scenes();
    ASSERT_TRUE(scenes.LoadScene("ReadyScene"));
    scenes.ApplyPendingLoad();
    Frames(3);
    // The parade walks at random; the pictures show the street without it.
    ReadyScene::Inst->EnemyListTra->SetActive(false);
    struct Page {
        const char* name;
        std::function<void()> open;
    };
    const Page pages[] = {
        {"level", [] {}},
        {"weapon", [this] { Main().Bottom->BtnClick<WeaponPanel>(); }},
        {"research", [this] { Main().Bottom->BtnClick<StudyPanel>(); }},
        {"settings", [] { UIRoot::Inst->Add<SettingPanel>(); }},
        {"redeem", [] { UIRoot::Inst->Add<CDKEYPanel>(); }},
        {"cubes", [] { UIRoot::Inst->Add<MagicCubePanel>(); }},
        {"shop", [this] {
             Main().Bottom->BtnClick<ShopPanel>();
             Frames(30); // past the page switch's fade
             if (auto* shop = UIRoot::Inst->Get<ShopPanel>()) shop->Select(false);
         }},
        // The free diamonds' offer over the shop, its diamond in a soft blue glow.
        {"diamond_offer",
         [] { UIRoot::Inst->Add<ResourcesItemPanel>()->Init(static_cast<int>(CurrencyType::Diamond)); }},
    };
    for (const Page& page : pages) {
        page.open();
        Seconds(1.2f); // fades, punches and entries settle
        const std::string name = std::string("workshop_") + page.name + ".png";
        ASSERT_NO_FATAL_FAILURE(ExpectFrameMatchesGolden(name));
        for (const char* popup : {"SettingPanel", "CDKEYPanel", "MagicCubePanel", "ResourcesItemPanel"})
            if (BasePanel* p = UIRoot::Inst->FindByName(popup)) p->CloseBtnCB();
        Frames(2);
    }
}

} // namespace
