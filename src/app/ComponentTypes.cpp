/*
 * Pairs the program's component types with text names in one pass, and connects the lower layers
 * to classes they do not name themselves. The registrations give the registry a type for each name
 * string; the battle's layer names are defined along the way. The last part fills static function
 * slots in DataContral, SceneControl, EquipModel and Analytics with lambdas that call the player
 * model, the UI root, the tutorial and the SDK manager. Those lambdas only get stored here and run
 * later, when their owners call them, so they look up the player and the UI root at that moment
 * and not during registration.
 */
#include "app/ComponentTypes.h"

#include "app/S0.h"
#include "battle/AttackAnimatorCB.h"
#include "battle/BattleLayers.h"
#include "battle/BaseBomb.h"
#include "battle/BaseUAV.h"
#include "battle/Bomb_Frost.h"
#include "battle/Bomb_Persistent.h"
#include "battle/Bomber.h"
#include "battle/Bullet_Bomber.h"
#include "battle/Bullet_Enemy.h"
#include "battle/Bullet_FireBall.h"
#include "battle/Bullet_Gatling_Skill.h"
#include "battle/Bullet_Missile.h"
#include "battle/Bullet_Player.h"
#include "battle/Fire_Ground.h"
#include "battle/RollingOBJ.h"
#include "battle/CameraControl.h"
#include "battle/Car.h"
#include "battle/CloseAttackEnemy_Big.h"
#include "battle/DamageControl.h"
#include "battle/EnemyHouse.h"
#include "battle/FlyEnemy_Moth.h"
#include "battle/FlyEnemy_Robot.h"
#include "battle/ParallaxBackground.h"
#include "battle/RemoteAttackEnemy.h"
#include "battle/SmallLaserControl.h"
#include "battle/SpecialEnemy.h"
#include "battle/BaseStateBehaviour.h"
#include "battle/GameControl.h"
#include "battle/LaserControl.h"
#include "battle/SectorArea.h"
#include "board/FuncGear_Creat.h"
#include "board/FuncGear_Fire.h"
#include "board/FuncGear_Laser.h"
#include "board/FuncGear_Persistent.h"
#include "board/GameSeat.h"
#include "board/GearBG.h"
#include "board/GearControl.h"
#include "board/LevelGear.h"
#include "board/MainGear.h"
#include "board/MultipleGear.h"
#include "board/ReadyScene.h"
#include "board/ReadySeat.h"
#include "core/Analytics.h"
#include "core/DataContral.h"
#include "core/GameSupport.h"
#include "core/OfflineControl.h"
#include "core/SceneControl.h"
#include "core/ToolManager.h"
#include "fx/AudioControl.h"
#include "fx/EffectHelper.h"
#include "fx/FollowEffect.h"
#include "fx/Fragment.h"
#include "fx/ParticleDestroySelf.h"
#include "fx/Pool_Effect.h"
#include "fx/Pool_OBJ.h"
#include "fx/Pool_Sound.h"
#include "fx/VFX.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CircleCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/FrameAnimator.h"
#include "platform/GraphicRaycaster.h"
#include "platform/FocusCover.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LayoutGroup.h"
#include "platform/LineRenderer.h"
#include "platform/ObjectPool.h"
#include "platform/ParticleEmitter.h"
#include "platform/PolygonCollider2D.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/RigidBody2D.h"
#include "platform/ScrollRect.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/SpriteResolver.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "platform/TweenAnimation.h"
#include "platform/Tweens.h"
#include "platform/UIParticles.h"
#include "platform/WorldText.h"
#include "progression/EquipModel.h"
#include "progression/PlayerModel.h"
#include "services/LocalADHandler.h"
#include "services/SDKManager.h"
#include "services/TapTapControl.h"
#include "ui/framework/ButtonHelper.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomToggle.h"
#include "ui/framework/InputLimitTip.h"
#include "ui/framework/LongPressButton.h"
#include "ui/framework/TipPanel.h"
#include "ui/framework/UIGraphicRaycaster.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIState.h"
#include "ui/framework/UITool.h"
#include "ui/panels/ADPanel.h"
#include "ui/panels/ADVideoPanel.h"
#include "ui/panels/AccountPanel.h"
#include "ui/panels/AdvancedPanel.h"
#include "ui/panels/AssemblePanel.h"
#include "ui/panels/BottomRoot.h"
#include "ui/panels/CDKEYPanel.h"
#include "tutorial/EventPermeate.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanel.h"
#include "ui/panels/CompletePanel.h"
#include "ui/panels/DeathPanel.h"
#include "ui/panels/FightGearInfoPanel.h"
#include "ui/panels/FightPanel.h"
#include "ui/panels/DebugPanel.h"
#include "ui/panels/GearPanel.h"
#include "ui/panels/GearUIItem.h"
#include "ui/panels/LevelPanel.h"
#include "ui/panels/NewFightPanel.h"
#include "ui/panels/LoadPanel.h"
#include "ui/panels/MagicCubePanel.h"
#include "ui/panels/MainPanel.h"
#include "ui/panels/NewWeaponPanel.h"
#include "ui/panels/NoCoinPanel.h"
#include "ui/panels/PrivacyPanel.h"
#include "ui/panels/SettingPanel.h"
#include "ui/panels/ResourcesItemPanel.h"
#include "ui/panels/ShopPanel.h"
#include "ui/panels/SignPanel.h"
#include "ui/panels/StudyPanel.h"
#include "ui/panels/WeaponPanel.h"
#include "ui/widgets/ADButton.h"
#include "ui/widgets/AttributeUI.h"
#include "ui/widgets/BaseBuyButton.h"
#include "ui/widgets/CurrencyTip.h"
#include "ui/widgets/FollowTip.h"
#include "ui/widgets/HoldButton.h"
#include "ui/widgets/LockTimeUI.h"
#include "ui/widgets/DebugBtn.h"
#include "ui/widgets/CardItem.h"
#include "ui/widgets/MagicCubeItem.h"
#include "ui/widgets/MainItemCom.h"
#include "ui/widgets/MainTaskTip.h"
#include "ui/widgets/ProgressUI.h"
#include "ui/widgets/RedPoint.h"
#include "ui/widgets/RewardBox.h"
#include "ui/widgets/StudyItem.h"
#include "ui/widgets/Tip.h"
#include "ui/widgets/WeaponItemCom.h"
#include "ui/widgets/WeaponUnlockItem.h"
#include "ui/widgets/WorldCanvas.h"

#include <functional>

// Has to run before anything asks the registry for one of these names or calls one of the slots
// filled at the end, since until then neither is set up by this code. The function takes nothing
// and reports nothing. A new component needs two edits in this file: the include of its header and
// a line in the group it belongs to.
void RegisterComponentTypes() {
    using gc::ComponentRegistry;
    // The type is checked by the compiler but the string is not: a misspelt name builds and
    // registers the type under the wrong word. Renaming a class leaves its string as it was, so
    // data that uses the old name keeps its meaning until the string is changed too.
    ComponentRegistry::Register<S0>("S0");
    ComponentRegistry::Register<GameSupport>("GameSupport");
    ComponentRegistry::Register<OfflineControl>("OfflineControl");
    ComponentRegistry::Register<ToolManager>("ToolManager");
    ComponentRegistry::Register<UIRoot>("UIRoot");
    ComponentRegistry::Register<LoadPanel>("LoadPanel");
    ComponentRegistry::Register<PrivacyPanel>("PrivacyPanel");
    ComponentRegistry::Register<TipPanel>("TipPanel");
    ComponentRegistry::Register<UITool>("UITool");
    ComponentRegistry::Register<ButtonHelper>("ButtonHelper");
    ComponentRegistry::Register<LongPressButton>("LongPressButton");
    // CustomButton and CustomToggle get names of their own beside the engine's Button and Toggle
    // registered further down, so the two kinds can be told apart by name. The same holds for
    // UIGraphicRaycaster and GraphicRaycaster.
    ComponentRegistry::Register<CustomButton>("CustomButton");
    ComponentRegistry::Register<CustomToggle>("CustomToggle");
    ComponentRegistry::Register<UIState>("UIState");
    ComponentRegistry::Register<InputLimitTip>("InputLimitTip");
    ComponentRegistry::Register<UIGraphicRaycaster>("UIGraphicRaycaster");
    ComponentRegistry::Register<RedPoint>("RedPoint");
    ComponentRegistry::Register<AttributeUI>("AttributeUI");
    ComponentRegistry::Register<LockTimeUI>("LockTimeUI");
    ComponentRegistry::Register<FollowTip>("FollowTip");
    ComponentRegistry::Register<CurrencyTip>("CurrencyTip");
    ComponentRegistry::Register<AudioControl>("AudioControl");
    // SDKManager is used twice in this function: registered here as a component, and called
    // through its static SendEvent by the analytics slot at the end. That slot needs no object of
    // it at hand.
    ComponentRegistry::Register<SDKManager>("SDKManager");
    ComponentRegistry::Register<LocalADHandler>("LocalADHandler");
    ComponentRegistry::Register<ADPanel>("ADPanel");
    ComponentRegistry::Register<ADVideoPanel>("ADVideoPanel");
    ComponentRegistry::Register<AccountPanel>("AccountPanel");
    ComponentRegistry::Register<ADButton>("ADButton");
    ComponentRegistry::Register<HoldButton>("HoldButton");
    ComponentRegistry::Register<GearPanel>("GearPanel");
    ComponentRegistry::Register<GearUIItem>("GearUIItem");
    ComponentRegistry::Register<FightGearInfoPanel>("FightGearInfoPanel");
    // Only the tutorial's panel and EventPermeate are registered. TutorialManager is included for
    // the slot that EquipModel gets at the end, and is not registered in this function.
    ComponentRegistry::Register<TutorialPanel>("TutorialPanel");
    ComponentRegistry::Register<EventPermeate>("EventPermeate");
    ComponentRegistry::Register<NewFightPanel>("NewFightPanel");
    ComponentRegistry::Register<TapTapControl>("TapTapControl");
    ComponentRegistry::Register<ReadyScene>("ReadyScene");
    ComponentRegistry::Register<GameControl>("GameControl");
    ComponentRegistry::Register<FightPanel>("FightPanel");
    ComponentRegistry::Register<AssemblePanel>("AssemblePanel");
    ComponentRegistry::Register<MainPanel>("MainPanel");
    // The workshop's screens and widgets.
    ComponentRegistry::Register<BottomRoot>("BottomRoot");
    // Panels and the smaller widgets shown on them are registered alike, one line for each class.
    // Registering a panel does not bring in the widgets it uses, so RewardBox, WeaponItemCom,
    // CardItem and the like need their own lines.
    ComponentRegistry::Register<LevelPanel>("LevelPanel");
    ComponentRegistry::Register<RewardBox>("RewardBox");
    ComponentRegistry::Register<WeaponPanel>("WeaponPanel");
    ComponentRegistry::Register<BaseBuyButton>("BaseBuyButton");
    ComponentRegistry::Register<MainItemCom>("MainItemCom");
    ComponentRegistry::Register<MainTaskTip>("MainTaskTip");
    ComponentRegistry::Register<WeaponUnlockItem>("WeaponUnlockItem");
    ComponentRegistry::Register<WeaponItemCom>("WeaponItemCom");
    ComponentRegistry::Register<AdvancedPanel>("AdvancedPanel");
    ComponentRegistry::Register<NewWeaponPanel>("NewWeaponPanel");
    ComponentRegistry::Register<NoCoinPanel>("NoCoinPanel");
    ComponentRegistry::Register<SettingPanel>("SettingPanel");
    ComponentRegistry::Register<CDKEYPanel>("CDKEYPanel");
    ComponentRegistry::Register<MagicCubePanel>("MagicCubePanel");
    ComponentRegistry::Register<MagicCubeItem>("MagicCubeItem");
    ComponentRegistry::Register<StudyPanel>("StudyPanel");
    ComponentRegistry::Register<SignPanel>("SignPanel");
    ComponentRegistry::Register<ShopPanel>("ShopPanel");
    ComponentRegistry::Register<ResourcesItemPanel>("ResourcesItemPanel");
    ComponentRegistry::Register<CardItem>("CardItem");
    ComponentRegistry::Register<DebugPanel>("DebugPanel");
    ComponentRegistry::Register<DebugBtn>("DebugBtn");
    ComponentRegistry::Register<StudyItem>("StudyItem");
    // The gear board.
    ComponentRegistry::Register<GearControl>("GearControl");
    ComponentRegistry::Register<GearBG>("GearBG");
    ComponentRegistry::Register<GameSeat>("GameSeat");
    ComponentRegistry::Register<ReadySeat>("ReadySeat");
    ComponentRegistry::Register<MainGear>("MainGear");
    ComponentRegistry::Register<LevelGear>("LevelGear");
    ComponentRegistry::Register<MultipleGear>("MultipleGear");
    // Each kind of function gear is registered as its own class. No common base of theirs is
    // registered here, so a further kind needs its own line as well.
    ComponentRegistry::Register<FuncGear_Creat>("FuncGear_Creat");
    ComponentRegistry::Register<FuncGear_Persistent>("FuncGear_Persistent");
    ComponentRegistry::Register<FuncGear_Fire>("FuncGear_Fire");
    ComponentRegistry::Register<FuncGear_Laser>("FuncGear_Laser");
    // SectorArea and LaserControl come from the battle headers but are listed with the board's
    // types. The groups are for the reader; the registry call is the same in each of them.
    ComponentRegistry::Register<SectorArea>("SectorArea");
    ComponentRegistry::Register<LaserControl>("LaserControl");
    // The battle.
    BattleLayers::DefineNames();
    // The layer names are defined by the call just above, in the same pass as the types, so they
    // are in place before any battle object that is made after this function returns.
    ComponentRegistry::Register<Car>("Car");
    ComponentRegistry::Register<CameraControl>("CameraControl");
    ComponentRegistry::Register<ParallaxBackground>("ParallaxBackground");
    ComponentRegistry::Register<EnemyHouse>("EnemyHouse");
    // CloseAttackEnemy has no include of its own at the top of this file; its declaration arrives
    // through another header. Keep that in mind when removing an include that looks unrelated,
    // because this line would then stop compiling.
    ComponentRegistry::Register<CloseAttackEnemy>("CloseAttackEnemy");
    ComponentRegistry::Register<CloseAttackEnemy_Big>("CloseAttackEnemy_Big");
    ComponentRegistry::Register<RemoteAttackEnemy>("RemoteAttackEnemy");
    ComponentRegistry::Register<FlyEnemy_Moth>("FlyEnemy_Moth");
    ComponentRegistry::Register<FlyEnemy_Robot>("FlyEnemy_Robot");
    ComponentRegistry::Register<SpecialEnemy>("SpecialEnemy");
    ComponentRegistry::Register<SmallLaserControl>("SmallLaserControl");
    ComponentRegistry::Register<Bullet_Enemy>("Bullet_Enemy");
    // BaseBomb is registered under its own name next to the more special bombs, so it can be asked
    // for by itself and is not just a base for them. BaseUAV, further down, is treated the same
    // way.
    ComponentRegistry::Register<BaseBomb>("BaseBomb");
    ComponentRegistry::Register<Bomb_Frost>("Bomb_Frost");
    ComponentRegistry::Register<Bomb_Persistent>("Bomb_Persistent");
    ComponentRegistry::Register<Fire_Ground>("Fire_Ground");
    ComponentRegistry::Register<Bullet_Player>("Bullet_Player");
    ComponentRegistry::Register<BaseUAV>("BaseUAV");
    ComponentRegistry::Register<RollingOBJ>("RollingOBJ");
    ComponentRegistry::Register<Bullet_FireBall>("Bullet_FireBall");
    ComponentRegistry::Register<Bullet_Gatling_Skill>("Bullet_Gatling_Skill");
    ComponentRegistry::Register<Bullet_Missile>("Bullet_Missile");
    ComponentRegistry::Register<Bullet_Bomber>("Bullet_Bomber");
    ComponentRegistry::Register<Bomber>("Bomber");
    ComponentRegistry::Register<DamageControl>("DamageControl");
    ComponentRegistry::Register<DeathPanel>("DeathPanel");
    ComponentRegistry::Register<CompletePanel>("CompletePanel");
    ComponentRegistry::Register<ProgressUI>("ProgressUI");
    ComponentRegistry::Register<Tip>("Tip");
    ComponentRegistry::Register<WorldCanvas>("WorldCanvas");
    // An engine type that stands among the battle's types and not in the engine group below. Its
    // name drops the gc namespace, as the names of that group do.
    ComponentRegistry::Register<gc::SpriteResolver>("SpriteResolver");
    ComponentRegistry::Register<AttackAnimatorCB>("AttackAnimatorCB");
    // The one registration that does not go through ComponentRegistry: BaseStateBehaviour is
    // entered with StateMachineBehaviour's own Register. A further behaviour of this kind belongs
    // in such a call, as the component lines around it do not cover it.
    gc::StateMachineBehaviour::Register<BaseStateBehaviour>("BaseStateBehaviour");
    // The three game pools are separate types with separate names, and the engine's ObjectPool is
    // registered apart from them below.
    ComponentRegistry::Register<Pool_OBJ>("Pool_OBJ");
    ComponentRegistry::Register<Pool_Effect>("Pool_Effect");
    ComponentRegistry::Register<Pool_Sound>("Pool_Sound");
    ComponentRegistry::Register<ParticleDestroySelf>("ParticleDestroySelf");
    ComponentRegistry::Register<VFX>("VFX");
    ComponentRegistry::Register<FollowEffect>("FollowEffect");
    ComponentRegistry::Register<Fragment>("Fragment");
    ComponentRegistry::Register<EffectHelper>("EffectHelper");

    // Engine components that templates place.
    ComponentRegistry::Register<gc::Camera>("Camera");
    // The names in this group leave out the gc namespace: gc::SpriteRenderer is just
    // SpriteRenderer. Engine and game types thus share one set of names, and a game class called
    // Text or Image would want a name that is already taken here.
    ComponentRegistry::Register<gc::SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<gc::LineRenderer>("LineRenderer");
    ComponentRegistry::Register<gc::ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<gc::WorldText>("WorldText");
    ComponentRegistry::Register<gc::Canvas>("Canvas");
    ComponentRegistry::Register<gc::RectTransform>("RectTransform");
    ComponentRegistry::Register<gc::Image>("Image");
    ComponentRegistry::Register<gc::FocusCover>("FocusCover");
    ComponentRegistry::Register<gc::Text>("Text");
    ComponentRegistry::Register<gc::Button>("Button");
    ComponentRegistry::Register<gc::Toggle>("Toggle");
    ComponentRegistry::Register<gc::ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<gc::Slider>("Slider");
    ComponentRegistry::Register<gc::InputField>("InputField");
    ComponentRegistry::Register<gc::ScrollRect>("ScrollRect");
    ComponentRegistry::Register<gc::RectMask>("RectMask");
    ComponentRegistry::Register<gc::LayoutGroup>("LayoutGroup");
    ComponentRegistry::Register<gc::FrameAnimator>("FrameAnimator");
    ComponentRegistry::Register<gc::UIParticles>("UIParticles");
    ComponentRegistry::Register<gc::GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<gc::Animator>("Animator");
    ComponentRegistry::Register<gc::AudioSource>("AudioSource");
    ComponentRegistry::Register<gc::TweenAnimation>("TweenAnimation");
    ComponentRegistry::Register<gc::ObjectPool>("ObjectPool");
    ComponentRegistry::Register<gc::RigidBody2D>("RigidBody2D");
    ComponentRegistry::Register<gc::BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<gc::CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<gc::PolygonCollider2D>("PolygonCollider2D");

    // The model tree builds on core, so the hub and the scene switch are handed it here.
    DataContral::NewPlayerModel = [](std::shared_ptr<PlayerInfo> data) { return std::make_shared<PlayerModel>(data); };
    // Finishing the model is a slot of its own, apart from the one above that creates it from the
    // saved PlayerInfo. The caller can so do its own steps between the two, and decides when
    // LaterInit runs.
    DataContral::PlayerLaterInit = [](PlayerModel& player) { player.LaterInit(); };
    SceneControl::SetLevelType = [](LevelType type) {
        // Without a player there is no world to set the type on, so the request is dropped: it is
        // not kept for later, and the caller is not told.
        if (DataContral::Player) DataContral::CurrentWorld().SetLevelType(type);
    };
    SceneControl::ShowLoading = [] {
        // Before the UI root exists, the loading screen is skipped silently. The slot returns
        // nothing, so the scene switch can't make its progress depend on the screen having been
        // shown.
        if (UIRoot::Inst) UIRoot::Inst->Add<LoadPanel>()->Show(1.5f, nullptr);
    };
    // The card offer is fixed while a guided sequence runs.
    EquipModel::IsTutorialShowing = [] { return TutorialManager::IsShowTutorial(); };
    // Passes the event's name and parameters on unchanged. The parameters are a map from string to
    // int, so a value that is not a whole number has to be turned into one before it gets here.
    Analytics::Send = [](const std::string& name, const std::map<std::string, int>& params) {
        SDKManager::SendEvent(name, params);
    };
    // Unlike ShowLoading this slot gives an answer, because it is handed an action as well: the
    // caller has to know whether somebody took charge of it.
    SceneControl::SetMask = [](float value, float seconds, std::function<void()> action) {
        // With false the action has been neither run nor stored, so whatever depends on it is
        // still up to the caller.
        if (!UIRoot::Inst) return false;
        // The lambda owns its copy of action and does not use it afterwards, so it is moved on to
        // the UI root and not copied again.
        UIRoot::Inst->SetMask(value, seconds, std::move(action));
        // True says that the UI root was given the mask and the action, not that the action has
        // already run.
        return true;
    };
}
