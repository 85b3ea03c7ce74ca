#pragma once
// The measures every level shares, in world units, chosen to match the
// generated meshes (docs/content-tools.md) and the plug's own settings: a
// socket face is 0.76 across and sockets sit 1 apart, strips are 0.36 high,
// a plug snaps to 0.5 above its socket and is carried 0.3 above where it
// rests; the player's finger holds it 3 units nearer than where it goes.

namespace levelgen {

struct LevelGeometry {
  static constexpr double kSocketSpacing = 1.0;
  /// Height of a socket node on a strip standing on the table.
  static constexpr double kStripTop = 0.36;
  /// Height of a plug's origin above the socket it is plugged into.
  static constexpr double kPlugAboveSocket = 0.5;
  /// Height of a plug's origin while it rests on the table.
  static constexpr double kPlugOnTable = 0.3;
  /// Where the plug's body and pins hang from, below its origin.
  static constexpr double kFacadeDrop = -0.3;
  /// Height of a plug body's top and of a power strip's top above where they stand.
  static constexpr double kPlugBodyTop = 0.48;
  static constexpr double kStripBodyTop = 0.36;
  /// The plug's default shift between the pointer and the held plug, along z.
  static constexpr double kHoldOffsetZ = 3.0;
  /// Height of a held plug above an open socket it glides over: its clearance 0.5 plus its lift
  /// 0.3.
  static constexpr double kHeldOverSocket = 0.8;
  /// Extra room around the level's content for the camera markers.
  static constexpr double kFrameMargin = 1.5;
  /// Narrowest framed width: with the view sized by width minus one, this keeps
  /// a 9:16 portrait screen showing the whole width.
  static constexpr double kMinFrameWidth = 10.0;
};

}  // namespace levelgen
