#pragma once
// A level in its fight with critical hits off, and helpers for the weapon tests: the live
// objects of a kind, a zombie held at a point, a function row with chosen values.
#include "BattleWorld.h"

#include "core/SceneExtension.h"
#include "core/config/GearFuncData.h"
#include "platform/Engine.h"
#include "progression/PlayerModel.h"

class WeaponWorld : public BattleWorld {
protected:
    void SetUp() override {
        BattleWorld::SetUp();
        auto& values = DataContral::EvolveSystem().AttributeValues;
        values[AttributeType::CritProbability_Scale] = 0;
    }
    // Live components of type T in the battle scene.
    template <class T>
    static std::vector<T*> Live() {
        std::vector<T*> out;
        gc::Scene& scene = gc::Engine::Inst().Scenes().ActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            SceneExtension::Visit(scene.Root(i), [&out](gc::Node* n) {
                if (!n->ActiveInHierarchy()) return;
                if (auto* c = n->Get<T>()) out.push_back(c);
            });
        return out;
    }
    // Runs the level into the fight of one building with many zombies that take long to kill.
    void OpenFight() {
        UseAreas({Area(50000, 60, 1000)});
        StartLevel();
        StartFight();
    }
    // A zombie of the house put at x on the ground.
    BaseEnemy* ZombieAt(float x) {
        BaseEnemy* z = House().CreatEnemy();
        z->node()->SetPosition({x, z->node()->Position().y, 0});
        return z;
    }
    // A zombie at x held still (frozen at speed 0).
    BaseEnemy* Still(float x) {
        BaseEnemy* z = ZombieAt(x);
        z->Frost(0, 20);
        return z;
    }
    static GearFuncData Row(int funcId, float v1, float v2, float v3 = 0, float v4 = 0) {
        GearFuncData row;
        row.FuncID = funcId;
        row.Value1 = v1;
        row.Value2 = v2;
        row.Value3 = v3;
        row.Value4 = v4;
        return row;
    }
};
