; Sandstone: bedding lines with dots between them.
*SY, sandstone
0, 0,0, 0,4
0, 0.5,2, 1,4, 0,-2
