; Silty clay: diagonal lines with dots between them.
*FZNT, silty clay
45, 0,0, 0,3
45, 0,1.5, 1.5,3, 0,-3
