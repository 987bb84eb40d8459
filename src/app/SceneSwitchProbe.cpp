/*
 * Takes a count of live objects at each scene switch and keeps the latest ones for reading as
 * JSON. Install sets a hook on the scene manager, which walks the persistent scene's nodes,
 * tallies them and appends a Sample. Recent only reads that shared queue.
 */
#include "app/SceneSwitchProbe.h"

#include "core/EvtDispatcher.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "ui/framework/UIRoot.h"

namespace {

struct Tally {
    std::size_t pooled = 0, leaving = 0;
};

// inPool is passed by value, so it holds for everything below a pool node without leaking to its
// siblings. Destruction is tested first, so a pooled node on its way out counts once, as leaving.
void Count(const gc::Node& n, bool inPool, Tally& t) {
    inPool = inPool || n.Get<gc::ObjectPool>();
    if (n.IsDestroying()) ++t.leaving;
    else if (inPool) ++t.pooled;
    for (std::size_t i = 0; i < n.ChildCount(); ++i) Count(*n.Child(i), inPool, t);
}

} // namespace

void SceneSwitchProbe::Install() {
    gc::Engine::Inst().Scenes().SetBetweenScenesHook([](const std::string& from, const std::string& to) {
        Tally t;
        const gc::Scene& kept = gc::Engine::Inst().Scenes().PersistentScene();
        for (std::size_t i = 0; i < kept.RootCount(); ++i) Count(*kept.Root(i), false, t);
        // LiveCount covers all nodes, so the two tallies are taken off: 120 alive with 30 pooled
        // and 5 leaving gives 85.
        samples_.push_back({++switches_, from, to, gc::Time::frameCount(), gc::Node::LiveCount() - t.pooled - t.leaving,
                            t.pooled, EvtDispatcher::TotalListenerCount(),
                            UIRoot::Inst ? UIRoot::Inst->PanelNames() : std::vector<std::string>{}});
        if (samples_.size() > kKept) samples_.pop_front();
    });
}

nlohmann::json SceneSwitchProbe::Recent() {
    nlohmann::json out = nlohmann::json::array();
    for (const Sample& s : samples_)
        out.push_back({{"index", s.index}, {"from", s.from}, {"to", s.to}, {"frame", s.frame}, {"nodes", s.nodes},
                       {"pooled", s.pooled}, {"listeners", s.listeners}, {"panels", s.panels}});
    return out;
}
