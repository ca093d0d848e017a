#pragma once

namespace engine::ui {

class RectTransform;

// Which way a slider or scrollbar grows from its minimum.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Anchors `rect` over the normalized span [from, to] of its parent along the
// direction's axis and over the whole cross axis; the size delta stays.
void anchor_span(RectTransform& rect, FillDirection direction, float from, float to);

}  // namespace engine::ui
