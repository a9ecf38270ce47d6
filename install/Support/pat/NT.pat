; Clay: close diagonal lines.
*NT, clay
45, 0,0, 0,2
