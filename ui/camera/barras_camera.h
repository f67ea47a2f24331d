#pragma once
// The camera bars read out their value beside the thumb while they move, and Shift with an
// arrow key moves them 100 units (the arrows alone 1, the page keys 2, as designed).

class QSlider;

void MontaBarrasCamera(QSlider* x, QSlider* y, QSlider* z);
