// Sprites as the sprite statements see them: numbered images whose black pixels are
// transparent, shown over the background of a SCENE2D object. A scene draws its sprites in
// the order they first took an image, each at its position, only while it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/canvas_platform.h"

struct TSprite_Platform {
    virtual ~TSprite_Platform() = default;

    // A sprite without an image, in no scene yet; and its end.
    virtual void Create_Sprite(int32_t N) = 0;
    virtual void Delete_Sprite(int32_t N) = 0;
    // The sprite's image: from image bytes (BMP, PNG, JPEG ...), from IMAGE object Image, or
    // the text drawn in the font of the scene on black. Each puts the sprite in Scene (last
    // in its order, unless it is there already) at (0, 0), shown or not. False when no image
    // can be made, nothing changed then.
    virtual bool Sprite_From_Bytes(int32_t N, int32_t Scene, const std::string& Bytes,
                                   bool Shown) = 0;
    virtual bool Sprite_From_Image(int32_t N, int32_t Scene, int32_t Image, bool Shown) = 0;
    virtual void Sprite_From_Text(int32_t N, int32_t Scene, const std::string& Text,
                                  bool Shown) = 0;
    virtual void Move_Sprite(int32_t N, int32_t X, int32_t Y) = 0;
    virtual void Show_Sprite(int32_t N, bool Shown) = 0;
    // The image redrawn at round(width x Fx) by round(height x Fy) pixels (at least 1 each).
    virtual void Scale_Sprite(int32_t N, double Fx, double Fy) = 0;
    virtual TPixels Sprite_Pixels(int32_t N) = 0;
    virtual void Set_Sprite_Pixels(int32_t N, const TPixels& Pixels) = 0;
    // The picture scene Scene shows now, as a bitmap file's bytes; false when it has none.
    virtual bool Scene_Picture(int32_t Scene, std::string& Bytes) = 0;
};
