' Pictures, images and picture buttons take bitmaps, JPEG and PNG images; a PICTURE saves
' its surface, an IMAGE its bitmap, in the format its file name asks for. The sizes of the
' saved bitmaps show the pictures' sizes: 54 header bytes, then rows of 3 bytes a pixel
' padded to 4.
PICTURE 1
IMAGE 2
BUTTON_PICTURE 3
PICTURE 4
IMAGE 5
FILE_LOAD 1, "tiles.bmp"
FILE_SAVE 1, "picture.bmp"
FILE_LOAD 2, "tiles.bmp"
FILE_SAVE 2, "image.PNG"
FILE_LOAD 3, "image.PNG"
FILE_LOAD 5, "image.PNG"
FILE_SAVE 5, "from_png.bmp"
' A JPEG image round trip: the pixels change a little, the size stays.
FILE_SAVE 1, "photo.JPG"
FILE_LOAD 4, "photo.JPG"
FILE_SAVE 4, "from_jpeg.bmp"
FILEBIN_OPEN_READ 1, "from_jpeg.bmp"
PRINT "from the JPEG image: "; FILEBIN_SIZE(1); " bytes"
FILEBIN_CLOSE 1
' A bigger picture loaded over a smaller one takes its size; the old surface is gone.
PICTURE 6
WIDTH 6, 50
HEIGHT 6, 40
FILE_SAVE 6, "blank.bmp"
FILEBIN_OPEN_READ 1, "blank.bmp"
PRINT "a blank 50 x 40 picture: "; FILEBIN_SIZE(1); " bytes"
FILEBIN_CLOSE 1
FILE_LOAD 6, "tiles.bmp"
FILE_SAVE 6, "replaced.bmp"
FILEBIN_OPEN_READ 1, "replaced.bmp"
PRINT "after loading tiles.bmp: "; FILEBIN_SIZE(1); " bytes"
FILEBIN_CLOSE 1
END
