/*
 * Builds the PJ income form in its dependants' mode.
 */
#include "TFMRendPjDependentes.h"

TFMRendPjDependentes::TFMRendPjDependentes(QWidget* pai) : TFMRendPJ(pai, true) {}
