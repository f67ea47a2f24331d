#pragma once
// An observer that shows nothing, for computing the pipeline where the inspector is not wanted.

#include "geometry/observador_mudo.h"

using ObservadorMudo = TObservadorMudo;
