; Mortared rubble for retaining walls: staggered courses of stones between joint lines.
*2209, mortared rubble masonry
0, 0,0, 0,8
0, 0,4, 6,8, 8,-2,3,-2
90, 0,0, 8,12, 4,-4
90, 6,4, 8,12, 4,-4
