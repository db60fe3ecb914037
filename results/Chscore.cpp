#include "results/Chscore.h"

TfrmChScore::TfrmChScore(QWidget* parent) : QDialog(parent) {}
