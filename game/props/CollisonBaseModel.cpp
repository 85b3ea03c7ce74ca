/*
 * Each enable rebuilds the prop's cells and resets its light, while the event handlers are
 * registered once. After that, UpdateGrid records make the prop claim its cells and TrafficLight
 * records overwrite its stored signal.
 */
#include "game/props/CollisonBaseModel.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/events/EventBus.h"
#include "game/core/TrafficLight.h"
#include "game/core/UpdateGrid.h"

namespace game {

void CollisonBaseModel::OnEnable() {
  Init();
  // Without this check each further enable would add a second pair of handlers.
  if (*registered_) return;
  engine::EventBus* bus = engine::EventBus::FindOf(*this);
  // The flag stays unset here, so the next enable tries again.
  if (!bus) return;
  *registered_ = true;
  engine::Ref<CollisonBaseModel> self(this);
  bus->Register<UpdateGrid>(
      [self](UpdateGrid& record) {
        if (CollisonBaseModel* prop = self.Get()) prop->ResetGrid(record);
      },
      *this);
  bus->Register<TrafficLight>(
      [self](TrafficLight& record) {
        if (CollisonBaseModel* prop = self.Get()) prop->SendTrafficLight(record);
      },
      *this);
}

void CollisonBaseModel::Init() {
  lightType = TrafficLightType::Go;
  // A single zero offset covers just the cell under the node.
  gridModel.emplace(std::vector<engine::Vec3>{engine::Vec3(0.0f)}, &GetNode());
}

void CollisonBaseModel::ResetGrid(UpdateGrid& /*record*/) {
  // A prop switched off (a shattered end-line cube) leaves its cells free.
  if (gridModel && IsActiveAndEnabled()) gridModel->ResetGrid();
}

void CollisonBaseModel::SendTrafficLight(TrafficLight& record) {
  lightType = record.trafficLightType;
}

}  // namespace game
