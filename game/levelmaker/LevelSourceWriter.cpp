/*
 * Builds one JSON tree from a level source and hands it to TemplateJsonWriter for the final text.
 * The tree is an ordered_json, which keeps keys in the order they are added, so moving a statement
 * in Write or Box moves its key. Layout numbers pass through TemplateJsonWriter::Number on the way
 * in.
 */
#include "game/levelmaker/LevelSourceWriter.h"

#include <nlohmann/json.hpp>

#include "tools/levelgen/TemplateJsonWriter.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using levelgen::TemplateJsonWriter;

Json Point(const levelgen::TablePoint& p) {
  return Json::array({TemplateJsonWriter::Number(p.x), TemplateJsonWriter::Number(p.z)});
}

// The size is left out only for a 1 by 1 box; when one side differs, both are written. The height
// has no such default and is written for each box.
Json Box(const levelgen::BoxSource& box) {
  Json j = {{"at", Point(box.at)}};
  if (box.width != 1.0 || box.depth != 1.0)
    j["size"] =
        Json::array({TemplateJsonWriter::Number(box.width), TemplateJsonWriter::Number(box.depth)});
  j["height"] = TemplateJsonWriter::Number(box.height);
  return j;
}

}  // namespace

std::string LevelSourceWriter::Write(const levelgen::LevelSource& level) {
  Json root = Json::object();
  if (level.moveLimit) root["moves"] = *level.moveLimit;
  if (!level.tips.empty()) root["tips"] = level.tips;
  if (level.cameraOffsetZ != 0.0)
    root["cameraOffsetZ"] = TemplateJsonWriter::Number(level.cameraOffsetZ);
  Json strips = Json::array();
  for (const levelgen::StripSource& strip : level.strips) {
    Json j = {{"name", strip.name}, {"at", Point(strip.at)}};
    if (strip.turn) j["turn"] = strip.turn;
    Json sockets = Json::array();
    // A turn is appended to the hole type, as in "Three@90"; an unturned socket is the hole type
    // alone.
    for (const levelgen::SocketSource& socket : strip.sockets)
      sockets.push_back(socket.turn ? socket.holeType + "@" + std::to_string(socket.turn)
                                    : socket.holeType);
    j["sockets"] = sockets;
    strips.push_back(j);
  }
  // Strips and plugs are written even when empty, unlike blockers and raised blocks.
  root["strips"] = strips;
  Json plugs = Json::array();
  for (const levelgen::PlugSource& plug : level.plugs) {
    Json j = {{"name", plug.name}, {"pins", plug.holeType}};
    // A plug starts either in a socket or at a table place: once `in` is set, its `at` is not
    // written.
    if (plug.in.empty()) {
      j["at"] = Point(plug.at);
    } else {
      j["in"] = plug.in;
    }
    if (plug.turn) j["turn"] = plug.turn;
    if (plug.ownSockets)
      j["sockets"] = {{"holes", plug.ownSockets->holeType}, {"count", plug.ownSockets->count}};
    // The direction is written only along with a step, and "Forward" is left unsaid.
    if (plug.guideStep) {
      j["guide"] = *plug.guideStep;
      if (plug.guideDir != "Forward") j["guideDir"] = plug.guideDir;
    }
    Json device = {{"kind", plug.device.kind}, {"at", Point(plug.device.at)}};
    if (plug.device.turn) device["turn"] = plug.device.turn;
    // Other kinds of device have their charge left out, whatever it holds.
    if (plug.device.kind == "Phone")
      device["charge"] = TemplateJsonWriter::Number(plug.device.charge);
    j["device"] = device;
    plugs.push_back(j);
  }
  root["plugs"] = plugs;
  if (!level.blockers.empty()) {
    Json boxes = Json::array();
    for (const levelgen::BoxSource& box : level.blockers) boxes.push_back(Box(box));
    root["blockers"] = boxes;
  }
  if (!level.raised.empty()) {
    Json boxes = Json::array();
    for (const levelgen::BoxSource& box : level.raised) boxes.push_back(Box(box));
    root["raised"] = boxes;
  }
  return TemplateJsonWriter::Write(root);
}

}  // namespace game
