#pragma once

#include "BemComumImovelMovelGanhoCapital.h"

// A movable asset sold.
class BemMovelGanhoCapital : public BemComumImovelMovelGanhoCapital {
public:

private:
};
