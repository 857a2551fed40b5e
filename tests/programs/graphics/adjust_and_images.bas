' GAMMA, BRIGHTNESS and CONTRAST change every pixel of a picture but pure black ones; parts
' of the target are copied into IMAGE objects and pasted back elsewhere.
DIM C$, X%
LABEL SHOW
PICTURE 1
WIDTH 1, 40
HEIGHT 1, 20
2D_TARGET_IS 1
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 200, 100, 127
2D_RECTANGLE 0, 0, 10, 10
2D_FILL_COLOR 100, 50, 200
2D_RECTANGLE 10, 0, 20, 10
CONTRAST 1, 100
C$ = "contrast 100" : X% = 5 : GOSUB SHOW
C$ = "black outline" : X% = 0 : GOSUB SHOW
BRIGHTNESS 1, 50
C$ = "then brightness 50" : X% = 15 : GOSUB SHOW
GAMMA 1, 0 - 50
C$ = "then gamma -50" : X% = 15 : GOSUB SHOW
GAMMA 1, 0
C$ = "gamma 0 changes nothing" : X% = 15 : GOSUB SHOW
' Copy the 10 x 10 square at (10, 0) into IMAGE 2, paste it at (25, 5).
IMAGE 2
2D_IMAGE_COPY 2, 10, 0, 20, 10
2D_IMAGE_PASTE 2, 25, 5
C$ = "pasted" : X% = 30 : GOSUB SHOW
PRINT "beside the paste: "; COLOR_PIXEL_RED(1, 35, 5); " "; COLOR_PIXEL_RED(1, 30, 15)
END

SHOW:
  PRINT C$; ": "; COLOR_PIXEL_RED(1, X%, 5); " "; COLOR_PIXEL_GREEN(1, X%, 5); " "; COLOR_PIXEL_BLUE(1, X%, 5)
RETURN
