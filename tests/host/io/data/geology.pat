;; 工程地质填充图案 (GBK)
;%TYPE=MODEL
*ANSI31, ANSI Iron, Brick, Stone masonry
45, 0,0, 0,.125

*砂岩, 砂岩 sandstone ; 注释
0, 0,0, 0,.5, .25,-.125 ,0,-.125
90, .125,0, .5,.5, .25,-.75
*CLAY,黏土
0, 0,0, .1,.25
45, 0,0, 0,.25, .0,-.25 ; dots
