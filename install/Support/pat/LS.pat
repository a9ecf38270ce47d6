; Cobbles and gravel: rounded stones drawn as short arcs of dashes.
*LS, cobbles and gravel
0, 0,0, 3,3, 1.5,-4.5
60, 0,0, 3,3, 1.5,-4.5
120, 1.5,0, 3,3, 1.5,-4.5
