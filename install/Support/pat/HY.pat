; Limestone: courses of blocks, the joints staggered.
*HY, limestone
0, 0,0, 0,4
90, 0,0, 4,6, 4,-4
