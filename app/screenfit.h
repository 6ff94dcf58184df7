#pragma once

#include <QSize>

class QWidget;

namespace ScreenFit {

// Room for a window's contents on the screen it is on: the screen's
// available area less the window's frame (none before it is shown).
QSize room(const QWidget *window);

// Shrinks a window, and a minimum size that would not fit, to that room and
// moves it inside the available area, at any device pixel ratio.
void fitToScreen(QWidget *window);

} // namespace ScreenFit
