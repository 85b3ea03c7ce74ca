/*
 * Gives each prop kind a fixed number and a text name, in two lists that must be kept in step by
 * hand.
 */
#pragma once
// The kinds of grid props a level template can hold.

#include "engine/fields/EnumNames.h"

namespace game {

enum class CollisionType {
  Wall = 0,
  EndLine = 1,
  Car = 2,
  Obstacle = 3,
  Turn = 4,
  WinLine = 5,
  ControlCenter = 6,
  // None is 7, not 0, so a zero-initialised value means Wall.
  None = 7,
  CoinBox = 8,
  People = 9,
  WaitingArea = 10,
  LoadingArea = 11,
  TrafficLight = 12,
};

}  // namespace game

// This stands outside the namespace, so the names are fully qualified; a new kind needs its own
// pair here too.
ENUM_NAMES(game::CollisionType, {game::CollisionType::Wall, "Wall"},
           {game::CollisionType::EndLine, "EndLine"}, {game::CollisionType::Car, "Car"},
           {game::CollisionType::Obstacle, "Obstacle"}, {game::CollisionType::Turn, "Turn"},
           {game::CollisionType::WinLine, "WinLine"},
           {game::CollisionType::ControlCenter, "ControlCenter"},
           {game::CollisionType::None, "None"}, {game::CollisionType::CoinBox, "CoinBox"},
           {game::CollisionType::People, "People"},
           {game::CollisionType::WaitingArea, "WaitingArea"},
           {game::CollisionType::LoadingArea, "LoadingArea"},
           {game::CollisionType::TrafficLight, "TrafficLight"})
