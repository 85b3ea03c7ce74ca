/*
 * Fills a level's references by searching below its root node. Children fetched through
 * RequiredChild log an error when absent, while the prop holder and the end line are looked up
 * silently. No failure stops Init, so whoever uses the references has to check them for null.
 */
#include "game/levels/LevelData.h"

#include "engine/core/Log.h"
#include "game/common/NameCode.h"
#include "game/plug/PlugManager.h"
#include "game/plug/PlugSocketManager.h"
#include "game/props/EndLineParent.h"

namespace game {

namespace {

engine::Node* RequiredChild(engine::Node& root, const char* name) {
  engine::Node* child = root.FindChild(name);
  if (!child)
    engine::Log::Error("LevelData: the level \"" + root.Path() + "\" has no child \"" + name +
                       "\" below its root; every level template needs one");
  return child;
}

}  // namespace

void LevelData::Init(engine::Node& root) {
  engine::Node* plugs = RequiredChild(root, NameCode::ObjPlugManager);
  plugManager = plugs ? plugs->GetComponent<PlugManager>() : nullptr;
  // Tested only when the node was found, so a missing child gives one error line and not a second
  // one about its manager.
  if (plugs && !plugManager)
    engine::Log::Error("LevelData: \"" + plugs->Path() + "\" carries no PlugManager; add one");
  engine::Node* sockets = RequiredChild(root, NameCode::ObjPlugSocketManager);
  plugSocketManager = sockets ? sockets->GetComponent<PlugSocketManager>() : nullptr;
  if (sockets && !plugSocketManager)
    engine::Log::Error("LevelData: \"" + sockets->Path() +
                       "\" carries no PlugSocketManager; add one");
  propParent = root.FindChild(NameCode::ObjPropParent);
  endLineParent = root.GetComponentInChildren<EndLineParent>(true);
  SetCarmerRange = RequiredChild(root, NameCode::ObjSetCarmerRange);
}

}  // namespace game
