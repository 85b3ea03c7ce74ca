#pragma once
// The compact description of one level as a designer writes it: fixed power
// strips with their sockets, plugs with their pin layout, start place and turn,
// the device each plug powers, blockers, raised spots and the move limit. The
// expander turns it into the node tree the game loads; nothing here knows
// about nodes or components.

#include <optional>
#include <string>
#include <vector>

namespace levelgen {

/// A place on the table, in world units: x to the right, z away from the player.
struct TablePoint {
  double x = 0.0;
  double z = 0.0;
};

/// One hole of a strip: its layout and its turn about the vertical axis relative to the strip.
struct SocketSource {
  std::string holeType = "Two";
  int turn = 0;
};

/// A power strip fixed to the table.
struct StripSource {
  std::string name;
  TablePoint at;
  int turn = 0;
  std::vector<SocketSource> sockets;
};

/// What a plug powers at the far end of its cable.
struct DeviceSource {
  /// "Phone" for a phone with a charge bar; "Lamp", "Fan", "Radio" or "Kettle" for the others.
  std::string kind = "Phone";
  TablePoint at;
  int turn = 0;
  /// A phone's starting charge, 0..1.
  double charge = 0.5;
};

/// Sockets a plug carries when it is itself a power strip.
struct OwnSocketsSource {
  std::string holeType = "Two";
  int count = 1;
};

/// One plug of the level.
struct PlugSource {
  std::string name;
  std::string holeType = "Two";
  /// Start on the table here, unless `in` names a socket.
  TablePoint at;
  /// "Strip/2": start resting on the second socket of that strip.
  std::string in;
  int turn = 0;
  DeviceSource device;
  std::optional<OwnSocketsSource> ownSockets;
  /// Tutorial step order, when the guide hand points at this plug.
  std::optional<int> guideStep;
  std::string guideDir = "Forward";
};

/// A box on the table: a blocker (sends a plug home) or a raised spot (the held plug glides over).
struct BoxSource {
  TablePoint at;
  double width = 1.0;
  double depth = 1.0;
  double height = 0.5;
};

/// One level.
struct LevelSource {
  std::string name;
  /// Moves allowed; absent for a level without a limit.
  std::optional<int> moveLimit;
  std::string tips;
  double cameraOffsetZ = 0.0;
  std::vector<StripSource> strips;
  std::vector<PlugSource> plugs;
  std::vector<BoxSource> blockers;
  std::vector<BoxSource> raised;
};

}  // namespace levelgen
