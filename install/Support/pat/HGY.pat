; Granite: scattered crosses.
*HGY, granite
0, 0,0, 3,3, 1.5,-4.5
90, 0.75,-0.75, 3,3, 1.5,-4.5
