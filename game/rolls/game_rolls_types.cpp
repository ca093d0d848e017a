/*
 * Registers the component classes of the rolls scenes, and one data asset, with the engine.
 * RegisterGameRollsTypes runs the group functions one after another; in them, Component states a
 * class's names and registered base, and engine::describe then ties field names to C++ members.
 * The groups share no state, but their order matters: a class named as a base is registered before
 * the classes that name it.
 */
#include "game/rolls/game_rolls_types.hpp"

#include "engine/core/registration.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/describe.hpp"
#include "engine/render/sprite_codec.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/dragon/button_scroll_script.hpp"
#include "game/rolls/dragon/dragon_script.hpp"
#include "game/rolls/dragon/element_script.hpp"
#include "game/rolls/dragon/top_panel_script.hpp"
#include "game/rolls/items/bambuk_script.hpp"
#include "game/rolls/items/dialog_button_script.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/kitchen_van_script.hpp"
#include "game/rolls/items/knife_script.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/plate_script.hpp"
#include "game/rolls/items/rice_in_plate_script.hpp"
#include "game/rolls/items/rice_item.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/items/roll_part_script.hpp"
#include "game/rolls/items/sauce_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "game/rolls/items/turn_off_bambuk.hpp"
#include "game/rolls/painting/painting_bambuk.hpp"
#include "game/rolls/path/cooltimer.hpp"
#include "game/rolls/path/path_data.hpp"
#include "game/rolls/path/path_follower.hpp"
#include "game/rolls/path/waypoint_manager.hpp"
#include "game/rolls/painting/painting_rice.hpp"
#include "game/rolls/scene/base_scene_controller.hpp"
#include "game/rolls/scene/roles_controller.hpp"

namespace KWO {

namespace {

// Shared by Component and the PathData call in RegisterPathKit, so components and asset carry the
// same module tag.
constexpr const char* kModule = "game_rolls";

// Bases stays empty for a class without a registered base; otherwise it names the parent, as in
// Component<PaintingRice, PaintingBase>. The callers here ignore the returned TypeInfo and want
// only the registration itself.
template <class T, class... Bases>
const engine::TypeInfo& Component(const char* short_name, const char* full_name) {
  // Designated initialisers have to follow the order in which the struct declares its members, so
  // these three cannot be reordered freely.
  return engine::register_component<T, Bases...>({.short_name = short_name, .full_name = full_name, .module = kModule});
}

// BaseMoveItem and Dragon::BaseSceneController are named as bases by groups further down, so they
// are registered here ahead of them. DataScript is no base of any class here and merely shares the
// group.
void RegisterBases() {
  Component<DataScript>("DataScript", "DataScript");
  // The strings repeat the members' own spelling, backroundMusicList included. Changing one side
  // alone would part the registered name from the member.
  engine::describe<DataScript>()
      .field("m_Splatter", &DataScript::m_Splatter)
      .field("timeLastChangeBackgroundMusic", &DataScript::timeLastChangeBackgroundMusic)
      .field("timerForChangeMusic", &DataScript::timerForChangeMusic)
      .field("indexLastBackgroundMusic", &DataScript::indexLastBackgroundMusic)
      .field("backroundMusicList", &DataScript::backroundMusicList)
      .field("currentStage", &DataScript::currentStage)
      .field("isActiveContur", &DataScript::isActiveContur);
  Component<BaseMoveItem>("BaseMoveItem", "BaseMoveItem");
  engine::describe<BaseMoveItem>()
      .field("moveTarget", &BaseMoveItem::moveTarget)
      .field("timeToTarget", &BaseMoveItem::timeToTarget)
      .field("timeBack", &BaseMoveItem::timeBack);
  // Has no describe call, so no field is listed for it; RolesController and DragonScript, which
  // name it as base, describe their own.
  Component<Dragon::BaseSceneController>("BaseSceneController", "Dragon.BaseSceneController");
}

void RegisterController() {
  // Short and full name are equal here, as for the other classes written without a namespace in
  // this list. Classes from Dragon, Roles and Tq7 carry that namespace as a prefix in the full
  // name.
  Component<RolesController, Dragon::BaseSceneController>("RolesController", "RolesController");
  // The member pointer lets the compiler check that the member exists and deduce its type. The
  // string beside it is not checked, so a typo there compiles without complaint.
  engine::describe<RolesController>()
      .field("m_VimmsaSkeleton", &RolesController::m_VimmsaSkeleton)
      .field("cameraMove", &RolesController::cameraMove)
      .field("m_CucumberScript", &RolesController::m_CucumberScript)
      .field("m_FishScript", &RolesController::m_FishScript)
      .field("m_KitchenVanScript", &RolesController::m_KitchenVanScript)
      .field("m_NoriScript", &RolesController::m_NoriScript)
      .field("m_PlateScript", &RolesController::m_PlateScript)
      .field("m_RiceManager", &RolesController::m_RiceManager)
      .field("m_MoveBambuk", &RolesController::m_MoveBambuk)
      .field("m_KnifeScript", &RolesController::m_KnifeScript)
      .field("m_PanScript", &RolesController::m_PanScript)
      .field("m_SauceScript", &RolesController::m_SauceScript)
      .field("m_BambukScript", &RolesController::m_BambukScript)
      .field("m_RiceInPlateScript", &RolesController::m_RiceInPlateScript)
      .field("m_TakeBambukScript", &RolesController::m_TakeBambukScript)
      .field("m_Bambuk", &RolesController::m_Bambuk)
      .field("m_GameStart", &RolesController::m_GameStart)
      .field("m_GameBasic", &RolesController::m_GameBasic)
      .field("m_RiceOnBambuk", &RolesController::m_RiceOnBambuk)
      .field("m_RollsForKnife", &RolesController::m_RollsForKnife)
      .field("recipe", &RolesController::recipe)
      .field("m_SpriteDefault", &RolesController::m_SpriteDefault)
      .field("m_BambukSprites", &RolesController::m_BambukSprites)
      .field("m_CompleteStage", &RolesController::m_CompleteStage)
      .field("isTutorial", &RolesController::isTutorial);
}

void RegisterPainters() {
  // Registered ahead of both painters, which name it as base. Its radius, percent and auto-drawing
  // fields are described once here, and the painters list only what they add: target for
  // PaintingRice, m_Sprites for PaintingBambuk.
  Component<PaintingBase>("PaintingBase", "PaintingBase");
  engine::describe<PaintingBase>()
      .field("m_Radius", &PaintingBase::m_Radius)
      .field("m_Percent", &PaintingBase::m_Percent)
      .field("isAutoDrawing", &PaintingBase::isAutoDrawing);
  Component<PaintingRice, PaintingBase>("PaintingRice", "PaintingRice");
  engine::describe<PaintingRice>().field("target", &PaintingRice::target);
  Component<PaintingBambuk, PaintingBase>("PaintingBambuk", "PaintingBambuk");
  engine::describe<PaintingBambuk>().field("m_Sprites", &PaintingBambuk::m_Sprites);
}

void RegisterPanAndMats() {
  // Names no base, unlike TakeBambukScript and MoveBambukUpScript after it, so the target and
  // timing fields described for BaseMoveItem are no part of its registration.
  Component<PanScript>("PanScript", "PanScript");
  engine::describe<PanScript>()
      .field("m_MovePosition", &PanScript::m_MovePosition)
      .field("m_TakePosition", &PanScript::m_TakePosition)
      .field("m_RiseMask", &PanScript::m_RiseMask)
      .field("m_MaskFinishPosition", &PanScript::m_MaskFinishPosition)
      .field("m_RiceDropParticle", &PanScript::m_RiceDropParticle)
      .field("m_PanContur", &PanScript::m_PanContur)
      .field("m_SkeletonAnimation", &PanScript::m_SkeletonAnimation)
      .field("range", &PanScript::range);
  Component<TakeBambukScript, BaseMoveItem>("TakeBambukScript", "TakeBambukScript");
  // m_MovePosition recurs throughout this group. It is described class by class because
  // BaseMoveItem, the registered base here, does not list it.
  engine::describe<TakeBambukScript>()
      .field("m_Painting", &TakeBambukScript::m_Painting)
      .field("m_MoveBambuk", &TakeBambukScript::m_MoveBambuk)
      .field("m_MovePosition", &TakeBambukScript::m_MovePosition)
      .field("m_EndPosition", &TakeBambukScript::m_EndPosition)
      .field("m_Bambuk", &TakeBambukScript::m_Bambuk)
      .field("m_BambooContur", &TakeBambukScript::m_BambooContur)
      .field("type", &TakeBambukScript::type)
      .field("range", &TakeBambukScript::range);
  Component<MoveBambukUpScript, BaseMoveItem>("MoveBambukUpScript", "MoveBambukUpScript");
  engine::describe<MoveBambukUpScript>()
      .field("m_MovePosition", &MoveBambukUpScript::m_MovePosition)
      .field("m_Roles", &MoveBambukUpScript::m_Roles)
      .field("m_Mask", &MoveBambukUpScript::m_Mask)
      .field("noriOnBambuk", &MoveBambukUpScript::noriOnBambuk)
      .field("m_Target", &MoveBambukUpScript::m_Target)
      .field("cucumberScript", &MoveBambukUpScript::cucumberScript)
      .field("fishScript", &MoveBambukUpScript::fishScript)
      .field("m_MeshRenderer", &MoveBambukUpScript::m_MeshRenderer)
      .field("m_SkeletonAnimation", &MoveBambukUpScript::m_SkeletonAnimation)
      .field("m_Skin", &MoveBambukUpScript::m_Skin);
  // The one field described for the table pictures sits here, in the common base of BambukScript,
  // RecipeScript and RiceScript. Those three list none of their own and so have no describe call;
  // a field added to one of them needs a call of its own.
  Component<TablePicture>("TablePicture", "TablePicture");
  engine::describe<TablePicture>().field("m_MovePosition", &TablePicture::m_MovePosition);
  Component<BambukScript, TablePicture>("BambukScript", "BambukScript");
  Component<RecipeScript, TablePicture>("RecipeScript", "RecipeScript");
  Component<RiceScript, TablePicture>("RiceScript", "RiceScript");
  // Does not name TablePicture as base although it has an m_MovePosition too, so it describes that
  // field itself.
  Component<TurnOffBambuk>("TurnOffBambuk", "TurnOffBambuk");
  engine::describe<TurnOffBambuk>()
      .field("m_MovePosition", &TurnOffBambuk::m_MovePosition)
      .field("m_Collider", &TurnOffBambuk::m_Collider);
}

void RegisterFilling() {
  // The three classes of this group name BaseMoveItem as base, so moveTarget, timeToTarget and
  // timeBack are described there and not repeated here.
  Component<NoriScript, BaseMoveItem>("NoriScript", "NoriScript");
  engine::describe<NoriScript>()
      .field("m_MovePosition", &NoriScript::m_MovePosition)
      .field("m_Nori", &NoriScript::m_Nori)
      .field("noriOnBambuk", &NoriScript::noriOnBambuk);
  Component<FishScript, BaseMoveItem>("FishScript", "FishScript");
  // PieceHolder supplies members to both FishScript and CucumberScript but is neither registered
  // nor named as a base here, so both describe them anew. Registered name and member can differ:
  // m_Pieces appears as m_PiecesOfFish here and as m_PiecesOfCucumber below, m_OnRoll as fishSPRs
  // and as cucucmberSRs. When a member of PieceHolder is renamed, the strings can stay as they
  // are.
  engine::describe<FishScript>()
      .field("m_PiecesOfFish", &PieceHolder::m_Pieces)
      .field("m_PositionToMove", &PieceHolder::m_PositionToMove)
      .field("fishSPRs", &PieceHolder::m_OnRoll)
      .field("m_MoveTime", &PieceHolder::m_MoveTime);
  Component<CucumberScript, BaseMoveItem>("CucumberScript", "CucumberScript");
  // splatter_1 is pointed to through CucumberScript itself, the other four through PieceHolder;
  // FishScript has no counterpart to it.
  engine::describe<CucumberScript>()
      .field("m_PiecesOfCucumber", &PieceHolder::m_Pieces)
      .field("m_PositionToMove", &PieceHolder::m_PositionToMove)
      .field("cucucmberSRs", &PieceHolder::m_OnRoll)
      .field("splatter_1", &CucumberScript::splatter_1)
      .field("m_MoveTime", &PieceHolder::m_MoveTime);
}

void RegisterPaddle() {
  Component<KitchenVanScript, BaseMoveItem>("KitchenVanScript", "KitchenVanScript");
  engine::describe<KitchenVanScript>()
      .field("m_PaintingRice", &KitchenVanScript::m_PaintingRice)
      .field("m_PlatePosition", &KitchenVanScript::m_PlatePosition)
      .field("m_Target", &KitchenVanScript::m_Target)
      .field("spriteRenderer", &KitchenVanScript::spriteRenderer)
      .field("m_FinishTime", &KitchenVanScript::m_FinishTime);
}

void RegisterRice() {
  Component<RiceManager, BaseMoveItem>("RiceManager", "RiceManager");
  // brown is described for RiceManager, RiceItem and RiceInPlateScript alike, and speed for the
  // first two. The entries belong to the class given to describe, so equal names in different
  // classes stay separate, and changing one leaves the others alone.
  engine::describe<RiceManager>()
      .field("m_Sauce", &RiceManager::m_Sauce)
      .field("m_SmallSauce", &RiceManager::m_SmallSauce)
      .field("m_BigRice", &RiceManager::m_BigRice)
      .field("target", &RiceManager::target)
      .field("platePos", &RiceManager::platePos)
      .field("speed", &RiceManager::speed)
      .field("brown", &RiceManager::brown)
      .field("radius", &RiceManager::radius)
      .field("m_Count", &RiceManager::m_Count);
  Component<RiceItem>("RiceItem", "RiceItem");
  engine::describe<RiceItem>()
      .field("brown", &RiceItem::brown)
      .field("angle", &RiceItem::angle)
      .field("speed", &RiceItem::speed)
      .field("position", &RiceItem::position);
}

void RegisterSauce() {
  Component<SauceScript>("SauceScript", "SauceScript");
  // m_FinishTime also appears in KitchenVanScript. No registered base joins the two classes, so
  // the field is described in both.
  engine::describe<SauceScript>()
      .field("m_PlateTransform", &SauceScript::m_PlateTransform)
      .field("m_SauceTransform", &SauceScript::m_SauceTransform)
      .field("m_Particle", &SauceScript::m_Particle)
      .field("m_Sauce", &SauceScript::m_Sauce)
      .field("m_SauceSmall", &SauceScript::m_SauceSmall)
      .field("m_SampleSauceSpriteRenderer", &SauceScript::m_SampleSauceSpriteRenderer)
      .field("m_SkeletonAnimation", &SauceScript::m_SkeletonAnimation)
      .field("m_FinishTime", &SauceScript::m_FinishTime);
}

void RegisterKnifeAndPlate() {
  // The short name drops the namespace and the full name keeps it, giving KnifeScript and
  // Roles.KnifeScript.
  Component<Roles::KnifeScript, BaseMoveItem>("KnifeScript", "Roles.KnifeScript");
  engine::describe<Roles::KnifeScript>()
      .field("m_KnifeSkeletonAnimation", &Roles::KnifeScript::m_KnifeSkeletonAnimation)
      .field("m_ControlPosition", &Roles::KnifeScript::m_ControlPosition)
      .field("m_RollPositions", &Roles::KnifeScript::m_RollPositions)
      .field("m_Part", &Roles::KnifeScript::m_Part)
      .field("moveTime", &Roles::KnifeScript::moveTime);
  // Stands without a registered base between two classes that name BaseMoveItem, so its three
  // fields are its whole description.
  Component<RollPartScript>("RollPartScript", "RollPartScript");
  engine::describe<RollPartScript>()
      .field("m_Roll", &RollPartScript::m_Roll)
      .field("m_Front", &RollPartScript::m_Front)
      .field("m_Collider", &RollPartScript::m_Collider);
  Component<PlateScript, BaseMoveItem>("PlateScript", "PlateScript");
  engine::describe<PlateScript>()
      .field("m_MovePositions", &PlateScript::m_MovePositions)
      .field("m_RollParts", &PlateScript::m_RollParts);
  Component<DialogButtonScript>("DialogButtonScript", "DialogButtonScript");
}

void RegisterScoops() {
  Component<RiceInPlateScript, BaseMoveItem>("RiceInPlateScript", "RiceInPlateScript");
  // The three rice members and the top, center and bottom positions are separate entries, not
  // lists; a further one takes a new member and a line of its own here.
  engine::describe<RiceInPlateScript>()
      .field("m_Splatter", &RiceInPlateScript::m_Splatter)
      .field("m_RiceInPlateCollider", &RiceInPlateScript::m_RiceInPlateCollider)
      .field("m_Rice1", &RiceInPlateScript::m_Rice1)
      .field("m_Rice2", &RiceInPlateScript::m_Rice2)
      .field("m_Rice3", &RiceInPlateScript::m_Rice3)
      .field("m_MovePositionTop", &RiceInPlateScript::m_MovePositionTop)
      .field("m_MovePositionCenter", &RiceInPlateScript::m_MovePositionCenter)
      .field("m_MovePositionBottom", &RiceInPlateScript::m_MovePositionBottom)
      .field("brown", &RiceInPlateScript::brown);
}

// The path kit: path assets, the scene's registry, the follower and its timer.
void RegisterPathKit() {
  // An asset, not a component: the Component helper calls register_component and cannot serve
  // here, so names and module are written out. None of the four types in this group names another
  // as base, so their order among themselves is free of that rule.
  engine::register_data_asset<Tq7::PathData>({.short_name = "PathData", .full_name = "Tq7.PathData", .module = kModule});
  engine::describe<Tq7::PathData>()
      .field("bShowPath", &Tq7::PathData::bShowPath)
      .field("pathName", &Tq7::PathData::pathName)
      .field("lineType", &Tq7::PathData::lineType)
      .field("lineColor", &Tq7::PathData::lineColor)
      .field("pointSize", &Tq7::PathData::pointSize)
      .field("points", &Tq7::PathData::points)
      .field("firstHandles", &Tq7::PathData::firstHandles)
      .field("secondHandles", &Tq7::PathData::secondHandles)
      .field("linePoints", &Tq7::PathData::linePoints);
  Component<Tq7::WaypointManager>("WaypointManager", "Tq7.WaypointManager");
  engine::describe<Tq7::WaypointManager>().field("pathList", &Tq7::WaypointManager::pathList);
  Component<Tq7::PathFollower>("PathFollower", "Tq7.PathFollower");
  engine::describe<Tq7::PathFollower>()
      .field("logMessage", &Tq7::PathFollower::logMessage)
      .field("pathData", &Tq7::PathFollower::pathData)
      .field("followType", &Tq7::PathFollower::followType)
      .field("followDirection", &Tq7::PathFollower::followDirection)
      .field("moveSpeed", &Tq7::PathFollower::moveSpeed)
      .field("rotateSpeed", &Tq7::PathFollower::rotateSpeed);
  Component<Tq7::Cooltimer>("Cooltimer", "Tq7.Cooltimer");
  engine::describe<Tq7::Cooltimer>().field("cooltime", &Tq7::Cooltimer::cooltime);
}

// The dragon-roll scene.
void RegisterDragon() {
  Component<Dragon::DragonScript, Dragon::BaseSceneController>("DragonScript", "Dragon.DragonScript");
  // m_DragonSpriteRenderer and whiteSprites are indexed by a piece's ID, as is the panel's
  // m_Sprites, so the three lists must keep the same order: entry 3 of each belongs to ID 3. The
  // shuffle deals IDs from 0 to one less than the size of m_Content, so 8 pieces need 8 entries in
  // each list. With count starting at 0, a place more than there are pieces would keep the finish
  // from starting.
  engine::describe<Dragon::DragonScript>()
      .field("m_TopPanel", &Dragon::DragonScript::m_TopPanel)
      .field("m_SpriteDefault", &Dragon::DragonScript::m_SpriteDefault)
      .field("m_Splatter", &Dragon::DragonScript::m_Splatter)
      .field("m_Particle", &Dragon::DragonScript::m_Particle)
      .field("dragon", &Dragon::DragonScript::dragon)
      .field("defaultMaterial", &Dragon::DragonScript::defaultMaterial)
      .field("dragonObjects", &Dragon::DragonScript::dragonObjects)
      .field("m_DragonSpriteRenderer", &Dragon::DragonScript::m_DragonSpriteRenderer)
      .field("elementScripts", &Dragon::DragonScript::elementScripts)
      .field("whiteSprites", &Dragon::DragonScript::whiteSprites)
      .field("range", &Dragon::DragonScript::range)
      .field("count", &Dragon::DragonScript::count);
  Component<Dragon::ElementScript>("ElementScript", "Dragon.ElementScript");
  // isDown, isReturning and the saved rest values are left out: awake and the pointer handlers
  // write them while the scene runs. m_SpriteRenderer may stay unset, as awake then looks it up on
  // its own object. For pieces in the panel's m_Content, ID is overwritten by the shuffle and
  // isActive is set once the panel has slid in.
  engine::describe<Dragon::ElementScript>()
      .field("ID", &Dragon::ElementScript::ID)
      .field("multiplier", &Dragon::ElementScript::multiplier)
      .field("time", &Dragon::ElementScript::time)
      .field("isActive", &Dragon::ElementScript::isActive)
      .field("m_SpriteRenderer", &Dragon::ElementScript::m_SpriteRenderer);
  Component<Dragon::TopPanelScript>("TopPanelScript", "Dragon.TopPanelScript");
  // m_StartPosition, m_ContentTransform and the two working lists are left out because start fills
  // them. index is read by start to place the strip, so its value must be a valid entry of
  // m_ContentPositions: with 5 positions, 0 to 4.
  engine::describe<Dragon::TopPanelScript>()
      .field("m_Sprites", &Dragon::TopPanelScript::m_Sprites)
      .field("m_Content", &Dragon::TopPanelScript::m_Content)
      .field("m_ContentPositions", &Dragon::TopPanelScript::m_ContentPositions)
      .field("topPanel", &Dragon::TopPanelScript::topPanel)
      .field("movePositionPanel", &Dragon::TopPanelScript::movePositionPanel)
      .field("time", &Dragon::TopPanelScript::time)
      .field("index", &Dragon::TopPanelScript::index);
  // Names no base, like ElementScript and TopPanelScript; in this group only DragonScript has a
  // registered one.
  Component<Dragon::ButtonScrollScript>("ButtonScrollScript", "Dragon.ButtonScrollScript");
  engine::describe<Dragon::ButtonScrollScript>()
      .field("m_TopPanel", &Dragon::ButtonScrollScript::m_TopPanel)
      .field("isLeft", &Dragon::ButtonScrollScript::isLeft)
      .field("isActive", &Dragon::ButtonScrollScript::isActive);
}

}  // namespace

// The group functions sit in an unnamed namespace and are reached only from here, so a new group
// takes effect once it is added to this list. RegisterBases has to stay first, as
// RegisterController and RegisterPanAndMats, among others, name its types as bases. The groups
// after it do not name one another's types that way, so base order does not tie them to each
// other.
void RegisterGameRollsTypes() {
  RegisterBases();
  RegisterController();
  RegisterPainters();
  RegisterPanAndMats();
  RegisterFilling();
  RegisterPaddle();
  RegisterRice();
  RegisterSauce();
  RegisterKnifeAndPlate();
  RegisterScoops();
  RegisterPathKit();
  RegisterDragon();
}

}  // namespace KWO
