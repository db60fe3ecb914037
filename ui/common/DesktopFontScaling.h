#pragma once

class QWidget;

// Grows a window placed by pixels with the desktop's font: when that font is larger than the
// usual, the window's fixed size and the geometry of every control it places by hand (in the
// window and in its plain frames and group boxes) grow by the same factor as the window's fonts.
// At the usual font it changes nothing. Call it once the window's controls are placed.
void ScaleWithDesktopFont(QWidget& window);
