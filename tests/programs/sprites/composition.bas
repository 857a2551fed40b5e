' Sprites over a SCENE2D, read back from the picture SNAPSHOT saves: a sprite's black pixels
' let the background show; later sprites go over earlier ones; hidden ones do not show.
DIM X%, Y%
LABEL SHOW
SCENE2D 1
WIDTH 1, 60
HEIGHT 1, 40
COLOR 1, 0, 0, 255
' A 10 x 10 red square with a black middle, copied into IMAGE 2.
PICTURE 3
WIDTH 3, 10
HEIGHT 3, 10
2D_TARGET_IS 3
2D_PEN_COLOR 255, 0, 0
2D_FILL_COLOR 255, 0, 0
2D_RECTANGLE 0, 0, 10, 10
2D_FILL_COLOR 0, 0, 0
2D_PEN_COLOR 0, 0, 0
2D_RECTANGLE 3, 3, 7, 7
IMAGE 2
2D_IMAGE_COPY 2, 0, 0, 10, 10
SPRITE 1
SPRITE_IMAGE_LOAD 1, 2
SPRITE_POSITION 1, 5, 5
' A green one over it, from a picture file.
2D_FILL_COLOR 0, 255, 0
2D_PEN_COLOR 0, 255, 0
2D_RECTANGLE 0, 0, 10, 10
FILE_SAVE 3, "green.bmp"
SPRITE 2
SPRITE_FILE_LOAD 2, "green.bmp"
SPRITE_X_POSITION 2, 10
SPRITE_Y_POSITION 2, 10
' One made hidden, and one scaled twice: 10 x 10 to 40 x 20.
SPRITE_CREATE_HIDE
SPRITE 3
SPRITE_IMAGE_LOAD 3, 2
SPRITE_POSITION 3, 40, 0
SPRITE_CREATE_SHOW
SPRITE 4
SPRITE_IMAGE_LOAD 4, 2
SPRITE_SCALE 4, 2, 1
SPRITE_X_SCALE 4, 2
SPRITE_Y_SCALE 4, 2
SPRITE_POSITION 4, 20, 20
PRINT "sprite 2 at "; SPRITE_X_POSITION(2); ","; SPRITE_Y_POSITION(2); ", exist: ";
PRINT SPRITE_EXISTS(1); SPRITE_EXISTS(5); SPRITE_EXISTS(0 - 1); SPRITE_EXISTS(1000)
SNAPSHOT 1, "scene.bmp"
PICTURE 5
WIDTH 5, 60
HEIGHT 5, 40
FILE_LOAD 5, "scene.bmp"
X% = 5 : Y% = 5 : GOSUB SHOW
X% = 9 : Y% = 9 : GOSUB SHOW
X% = 12 : Y% = 12 : GOSUB SHOW
X% = 45 : Y% = 5 : GOSUB SHOW
X% = 20 : Y% = 20 : GOSUB SHOW
X% = 59 : Y% = 39 : GOSUB SHOW
X% = 30 : Y% = 29 : GOSUB SHOW
X% = 40 : Y% = 30 : GOSUB SHOW
SPRITE_SHOW 3
SPRITE_HIDE 2
SPRITE_BRIGHTNESS 1, 0 - 50
SNAPSHOT 1, "scene.bmp"
FILE_LOAD 5, "scene.bmp"
PRINT "sprite 3 shown, 2 hidden, 1 darker, its middle still clear:"
X% = 41 : Y% = 1 : GOSUB SHOW
X% = 9 : Y% = 9 : GOSUB SHOW
X% = 12 : Y% = 12 : GOSUB SHOW
X% = 5 : Y% = 5 : GOSUB SHOW
END

SHOW:
  PRINT "("; X%; ", "; Y%; "): "; COLOR_PIXEL_RED(5, X%, Y%); " "; COLOR_PIXEL_GREEN(5, X%, Y%); " "; COLOR_PIXEL_BLUE(5, X%, Y%)
RETURN
