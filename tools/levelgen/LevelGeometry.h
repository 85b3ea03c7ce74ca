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
  /// Extra room around the level's content along z for the camera markers (only the
  /// markers' middle places the view; their width sizes it).
  static constexpr double kFrameMargin = 1.5;
  /// Smallest view height the markers ask for (the orthographic size is the markers'
  /// width minus one): a level of one plug still shows it at a hand's size, not a screen's.
  static constexpr double kMinViewHalfHeight = 7.5;
  /// The screen shape the view is framed for: portrait 9:16, 1080 x 1920 interface units.
  static constexpr double kFrameAspect = 9.0 / 16.0;
  static constexpr double kScreenUnits = 1920.0;
  /// Share of the screen's width the board may take; the rest is room at the sides.
  static constexpr double kBoardWidthShare = 0.93;
  /// The band between the interface's top rows and its bottom rows, in interface units
  /// from the top of a 1080 x 1920 screen: what the board is framed into. A level with a
  /// tip gives the tip's row under the move counter to the interface.
  static constexpr double kBandTop = 460.0;
  static constexpr double kBandTopWithTip = 580.0;
  static constexpr double kBandBottom = 1460.0;
};

}  // namespace levelgen
