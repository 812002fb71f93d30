#pragma once

/// Which canvas covers which, from the back. Both popup queues show above a closed screen frame.
namespace CanvasOrder {

inline constexpr int Speech = 100;
inline constexpr int Room = 200;
inline constexpr int State = 300;
inline constexpr int Menu = 400;
inline constexpr int Banner = 450;
inline constexpr int Effects = 500;
inline constexpr int Boot = 600;
inline constexpr int Frame = 700;
inline constexpr int RoomPopups = 800;
inline constexpr int SystemPopups = 900;
inline constexpr int Mask = 1000;
inline constexpr int Connecting = 1100;

}  // namespace CanvasOrder
