' Figures on a white PICTURE of 100 x 80, read back pixel by pixel. A line leaves its end
' pixel undrawn; a rectangle or an ellipse from (X1, Y1) to (X2, Y2) covers the pixels up to
' X2 - 1 and Y2 - 1, outlined with the pen and filled with the brush.
DIM X%
PICTURE 1
WIDTH 1, 100
HEIGHT 1, 80
2D_TARGET_IS 1
PRINT "target "; NUMBER_2D_TARGET
2D_PEN_COLOR 255, 0, 0
2D_LINE 0, 0, 10, 0
PRINT "line:";
FOR X% = 0 TO 11 STEP 1
  PRINT " "; COLOR_PIXEL_GREEN(1, X%, 0);
NEXT X%
PRINT
' The pen position goes on from where the line ended.
2D_POLY_FROM 0, 5
2D_POLY_TO 5, 5
2D_POLY_TO 5, 10
PRINT "poly: "; COLOR_PIXEL_GREEN(1, 4, 5); " "; COLOR_PIXEL_GREEN(1, 5, 5); " ";
PRINT COLOR_PIXEL_GREEN(1, 5, 9); " "; COLOR_PIXEL_GREEN(1, 5, 10)
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 0, 0, 255
2D_RECTANGLE 30, 20, 20, 30
PRINT "rectangle: outline "; COLOR_PIXEL_BLUE(1, 20, 20); " "; COLOR_PIXEL_BLUE(1, 29, 29);
PRINT ", inside "; COLOR_PIXEL_BLUE(1, 25, 25); " "; COLOR_PIXEL_RED(1, 25, 25);
PRINT ", beyond "; COLOR_PIXEL_RED(1, 30, 30); " "; COLOR_PIXEL_RED(1, 30, 25)
2D_FILL_OFF
2D_RECTANGLE 40, 20, 50, 30
PRINT "outline only: "; COLOR_PIXEL_RED(1, 40, 20); " inside "; COLOR_PIXEL_BLUE(1, 45, 25)
2D_FILL_ON
' 10.5 rounds to 10: the box is (5, 45) - (15, 55).
2D_CIRCLE 10.5, 50, 5
PRINT "circle: left "; COLOR_PIXEL_RED(1, 5, 50); " right "; COLOR_PIXEL_RED(1, 14, 50);
PRINT " beyond "; COLOR_PIXEL_RED(1, 15, 50); " centre "; COLOR_PIXEL_BLUE(1, 10, 50)
2D_ELLIPSE 60, 40, 80, 50
PRINT "ellipse: top "; COLOR_PIXEL_RED(1, 70, 40); " bottom "; COLOR_PIXEL_RED(1, 70, 49);
PRINT " below "; COLOR_PIXEL_RED(1, 70, 50)
2D_POINT 99, 79
PRINT "point: "; COLOR_PIXEL_RED(1, 99, 79); ", outside the surface: ";
PRINT COLOR_PIXEL_RED(1, 100, 79); " "; COLOR_PIXEL_RED(1, 5000, 5000)
' A flood fill takes the area of the seed's colour; the brush keeps the fill colour.
2D_FLOOD 25, 25, 0, 255, 0
PRINT "flood: inside "; COLOR_PIXEL_GREEN(1, 22, 22); " "; COLOR_PIXEL_BLUE(1, 22, 22);
PRINT ", outline "; COLOR_PIXEL_GREEN(1, 20, 20); ", outside "; COLOR_PIXEL_RED(1, 35, 35)
2D_RECTANGLE 85, 5, 95, 15
PRINT "the next rectangle: "; COLOR_PIXEL_GREEN(1, 90, 10)
2D_FLOOD 50, 70, 255, 255, 0
PRINT "flood of the white: "; COLOR_PIXEL_BLUE(1, 50, 70); " "; COLOR_PIXEL_BLUE(1, 99, 0);
PRINT ", the circle's inside stays "; COLOR_PIXEL_BLUE(1, 10, 50)
' Lines far beyond the surface draw the part that shows.
2D_PEN_COLOR 255, 0, 255
2D_LINE 0 - 1000000000, 60, 1000000000, 60
2D_LINE 3, 0 - 1000000000, 3, 1000000000
PRINT "huge lines: "; COLOR_PIXEL_GREEN(1, 50, 60); " "; COLOR_PIXEL_GREEN(1, 3, 40)
2D_CLEAR
PRINT "after 2D_CLEAR: "; COLOR_PIXEL_GREEN(1, 50, 60); " "; COLOR_PIXEL_BLUE(1, 22, 22)
' An arc runs clockwise from its first angle to its second: from the right through the bottom
' and the left to the top, the upper right quarter left out.
2D_ARC 50, 40, 10, 0, 1.5708
DEGREES
2D_ARC 20, 40, 10, 0, 90
' The drawn pixels of each quarter of the two arcs' boxes: upper left, upper right, lower
' left, lower right.
FOR X% = 0 TO 1
  PRINT "arc at "; 20 + X% * 30; ":";
  PRINT " "; DRAWN(10 + X% * 30, 30); " "; DRAWN(20 + X% * 30, 30);
  PRINT " "; DRAWN(10 + X% * 30, 40); " "; DRAWN(20 + X% * 30, 40)
NEXT X%
END

' The pixels of the 10 x 10 square at (X0, Y0) that are not white.
FNC DRAWN(X0, Y0)
  DIM_LOCAL N%, I%, J%
  FOR I% = 0 TO 9
    FOR J% = 0 TO 9
      IF COLOR_PIXEL_GREEN(1, X0 + I%, Y0 + J%) = 0 THEN N% = N% + 1
    NEXT J%
  NEXT I%
  RESULT N%
END_FNC
