' Every kind of surface keeps its own pen and brush: the main window, a FORM, a PICTURE and a
' BUTTON_PICTURE's glyph. Pens of one pixel draw dashes and dots of fixed lengths, the gaps in
' the brush colour while the brush is solid.
DIM X%, S$
PICTURE 1
WIDTH 1, 60
HEIGHT 1, 20
FORM 2
BUTTON_PICTURE 3
2D_TARGET_IS 0
2D_PEN_COLOR 255, 0, 0
2D_LINE 10, 300, 20, 300
2D_TARGET_IS 2
2D_LINE 10, 10, 20, 10
2D_TARGET_IS 0
2D_LINE 10, 301, 20, 301
PRINT "main window, its red pen kept: "; COLOR_PIXEL_RED(0, 15, 300); " "; COLOR_PIXEL_RED(0, 15, 301);
PRINT ", the form with its own black pen: "; COLOR_PIXEL_RED(2, 15, 10); " "; COLOR_PIXEL_GREEN(2, 15, 10)
2D_TARGET_IS 3
2D_POINT 1, 1
2D_CLEAR
2D_TARGET_IS 1
2D_FILL_COLOR 0, 255, 0
2D_PEN_DASH
2D_LINE 0, 5, 60, 5
S$ = ""
FOR X% = 0 TO 29
  IF COLOR_PIXEL_GREEN(1, X%, 5) = 0 THEN S$ = S$ + "-"
  IF COLOR_PIXEL_GREEN(1, X%, 5) = 255 THEN S$ = S$ + " "
NEXT X%
PRINT "dash: ["; S$; "]"
2D_FILL_OFF
2D_PEN_DASH_DOT
2D_LINE 0, 10, 60, 10
S$ = ""
FOR X% = 0 TO 29
  IF COLOR_PIXEL_GREEN(1, X%, 10) = 0 THEN S$ = S$ + "-"
  IF COLOR_PIXEL_GREEN(1, X%, 10) = 255 THEN S$ = S$ + " "
NEXT X%
PRINT "dash dot, gaps left: ["; S$; "] "; COLOR_PIXEL_GREEN(1, 9, 10)
2D_PEN_DOT
2D_PEN_WIDTH 3
2D_LINE 0, 15, 60, 15
PRINT "a wide pen draws solid: "; COLOR_PIXEL_GREEN(1, 10, 15); " "; COLOR_PIXEL_GREEN(1, 10, 14)
PRINT "an empty text is "; TEXT_WIDTH("", 0); " wide"
IF TEXT_WIDTH("WW", 0) = 2 * TEXT_WIDTH("W", 0) AND TEXT_WIDTH("W", 0) > 3 THEN PRINT "two W twice as wide as one"
IF TEXT_HEIGHT("x", 0) = TEXT_HEIGHT("Xy", 1) THEN PRINT "texts as high on the window and the picture"
' Text printed on the picture has the picture's brush behind it.
2D_FILL_ON
2D_FILL_COLOR 0, 0, 255
PRINT_TARGET_IS 1
PRINT_LOCATE 30, 0
PRINT "x"
PRINT_TARGET_IS 0
PRINT "behind the printed text: "; COLOR_PIXEL_RED(1, 30, 0); " "; COLOR_PIXEL_BLUE(1, 30, 0)
' CLS wipes the main window as 2D_CLEAR does; its pen and brush stay.
2D_TARGET_IS 0
2D_FILL_COLOR 0, 255, 0
CLS
PRINT "after CLS: "; COLOR_PIXEL_RED(0, 15, 300);
2D_RECTANGLE 100, 100, 110, 110
PRINT ", the brush kept: "; COLOR_PIXEL_RED(0, 105, 105); " "; COLOR_PIXEL_GREEN(0, 105, 105)
END
