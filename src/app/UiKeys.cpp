/*
 * Gives the automation driver a view of the open panels, the current tip and the music, and
 * control over the two volumes. The getters run at each query and look up the singletons afresh,
 * so the keys can be registered before the interface, audio or player data exist.
 */
#include "app/UiKeys.h"

#include "core/DataContral.h"
#include "fx/AudioControl.h"
#include "platform/AutomationKeys.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIRoot.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A volume key: the player record's setting, applied at once when written.
void AddVolumeKey(const std::string& key, float PlayerInfo::*field, void (AudioControl::*refresh)()) {
    // Both closures capture the member pointers by value, so they outlive this call and find the
    // current player record whenever they run.
    gc::AutomationKeys::Add(
        key, [field] { return DataContral::playerData ? json(DataContral::playerData.get()->*field) : json(); },
        [field, refresh](const json& v) -> std::string {
            if (!DataContral::playerData) return "the player record is not loaded yet";
            // Both ends are allowed, so 0 and 1 pass and 1.5 is refused before the record is
            // touched.
            if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 1) return "takes a number from 0 to 1";
            DataContral::playerData.get()->*field = v.get<float>();
            // The setting is written first because the refresh takes no argument. Without an
            // AudioControl the new value simply stays in the record.
            if (AudioControl::Inst) (AudioControl::Inst.Get()->*refresh)();
            return "";
        });
}

} // namespace

void RegisterUiKeys() {
    using gc::AutomationKeys;
    AutomationKeys::Add("ui.panels", [] { return UIRoot::Inst ? json(UIRoot::Inst->PanelNames()) : json::array(); });
    AutomationKeys::Add("ui.tip", [] {
        // No TipPanel gives null, whereas an open one gives its message, even an empty one.
        const TipPanel* tip = UIRoot::Inst ? UIRoot::Inst->Get<TipPanel>() : nullptr;
        return tip ? json(tip->Message()) : json();
    });
    AutomationKeys::Add("audio.music", [] {
        const std::string music = AudioControl::Inst ? AudioControl::Inst->CurrentMusic() : std::string();
        return music.empty() ? json() : json(music);
    });
    AddVolumeKey("audio.volume.music", &PlayerInfo::MusicScale, &AudioControl::RefreshMusicScale);
    AddVolumeKey("audio.volume.sfx", &PlayerInfo::SFXScale, &AudioControl::RefreshSFXScale);
}
