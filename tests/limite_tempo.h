#pragma once
// How long one step may take before it counts as a hang or a blow-up. Generous: the sanitizers
// and a loaded machine slow a step several times, while what this catches (a read quadratic in
// its keys, a wait on a FIFO) takes ten seconds to minutes.

#ifdef __SANITIZE_ADDRESS__
inline constexpr int LimiteMs = 30000;
#else
inline constexpr int LimiteMs = 5000;
#endif
