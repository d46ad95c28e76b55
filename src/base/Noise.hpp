// Stateless 1-D hash and value noise for procedural shapes, so patterns stay still from frame to frame.
#pragma once

// Deterministic value in [-1, 1] from an integer and a seed; smooth noise between lattice points.
float Hash1D(int i, unsigned seed);
float ValueNoise1D(float x, unsigned seed);
