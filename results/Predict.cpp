#include "results/Predict.h"

TfrmPredict::TfrmPredict(QWidget* parent) : QDialog(parent) {}
