; Mudstone: broken bedding lines.
*NY, mudstone
0, 0,0, 2,2, 3,-1
