; Hatch patterns of the sample installation, under the names drawings and the host's
; defaults use. Sizes are millimetres at pattern scale 1. Each descriptor is
; angle, x-origin,y-origin, delta-x,delta-y [,dash, gap, ...].
;
*ANSI31, section lines at 45 degrees
45, 0,0, 0,3.175
*ANSI32, section lines in pairs
45, 0,0, 0,9.6
45, 0,2.4, 0,9.6
*ANSI33, section lines, every other one dashed
45, 0,0, 0,6.4
45, 0,3.2, 2.4,6.4, 4,-1.6
*ANSI34, section lines in bands of four
45, 0,0, 0,19.2
45, 0,2.4, 0,19.2
45, 0,4.8, 0,19.2
45, 0,7.2, 0,19.2
*ANSI35, section lines with dash-dot lines between them
45, 0,0, 0,6.4
45, 0,3.2, 3.2,6.4, 8,-1.6,0,-1.6
*ANSI36, dash-dot section lines
45, 0,0, 5.6,3.2, 8,-1.6,0,-1.6
*ANSI37, crossed section lines
45, 0,0, 0,3.175
135, 0,0, 0,3.175
*ANSI38, section lines crossed by dashes
45, 0,0, 0,3.2
135, 0,0, 6.4,3.2, 8,-4.8
*LINE, horizontal lines
0, 0,0, 0,3.175
*NET, square grid
0, 0,0, 0,3.175
90, 0,0, 0,3.175
*DOTS, rows of dots
0, 0,0, 0.8,1.6, 0,-1.6
*CROSS, small crosses
0, 0,0, 6.4,6.4, 3.2,-3.2
90, 1.6,-1.6, 6.4,6.4, 3.2,-3.2
*BRICK, brick courses
0, 0,0, 0,6.4
90, 0,0, 6.4,6.4, 6.4,-6.4
