#pragma once
namespace host {
class Registry;
// RectTransform, Canvas, Image, Text, Button, Slider, ScrollRow, RectMask2D,
// BoxCollider2D.
void registerUiKinds(Registry& registry);
}  // namespace host
