; Miscellaneous fill: crossed lines with scattered rubble.
*ZTT, miscellaneous fill
45, 0,0, 0,5
135, 0,0, 0,5, 3,-2
0, 1,1.5, 2.5,5, 0,-5
