; Medium sand: staggered dots.
*ZS, medium sand
0, 0,0, 1.5,1.5, 0,-3
