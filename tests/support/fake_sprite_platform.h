// Sprites for unit tests: each call is logged as a short line ("sprite 3", "move 3 10 20").
#pragma once

#include <string>
#include <vector>

#include "graphics/sprite_platform.h"

// Implements the sprite platform as a log alone. Nothing about sprites is stored, so moves, shows
// and deletes are logged whether or not the sprite was created. Creation lines give the sprite
// number and then the number after "in", ending in " hidden" when the sprite is not shown.
// Sprite_From_Image always succeeds, Sprite_Pixels always returns an empty TPixels, and
// Scene_Picture always hands back "BM".
struct TFake_Sprite_Platform : TSprite_Platform {
    std::vector<std::string> Log;
    void Note(const std::string& Line) { Log.push_back(Line); }
    void Create_Sprite(int32_t N) override { Note("sprite " + std::to_string(N)); }
    void Delete_Sprite(int32_t N) override { Note("delete " + std::to_string(N)); }
    // The call is logged even when it fails, and it fails only on empty bytes.
    bool Sprite_From_Bytes(int32_t N, int32_t S, const std::string& Bytes, bool Shown) override
    {
        Note("bytes " + std::to_string(N) + " in " + std::to_string(S) + (Shown ? "" : " hidden"));
        return !Bytes.empty();
    }
    bool Sprite_From_Image(int32_t N, int32_t S, int32_t I, bool Shown) override
    {
        Note("image " + std::to_string(N) + " in " + std::to_string(S) + " from " +
             std::to_string(I) + (Shown ? "" : " hidden"));
        return true;
    }
    void Sprite_From_Text(int32_t N, int32_t S, const std::string& Text, bool Shown) override
    {
        Note("text " + std::to_string(N) + " in " + std::to_string(S) + " " + Text +
             (Shown ? "" : " hidden"));
    }
    void Move_Sprite(int32_t N, int32_t X, int32_t Y) override
    {
        Note("move " + std::to_string(N) + " " + std::to_string(X) + " " + std::to_string(Y));
    }
    void Show_Sprite(int32_t N, bool Shown) override
    {
        Note((Shown ? "show " : "hide ") + std::to_string(N));
    }
    void Scale_Sprite(int32_t N, double Fx, double Fy) override
    {
        // std::to_string prints doubles with six decimals, so a factor of 1.5 logs as "1.500000".
        Note("scale " + std::to_string(N) + " " + std::to_string(Fx) + " " + std::to_string(Fy));
    }
    TPixels Sprite_Pixels(int32_t) override { return TPixels(); }
    void Set_Sprite_Pixels(int32_t N, const TPixels&) override { Note("pixels " + std::to_string(N)); }
    bool Scene_Picture(int32_t, std::string& Bytes) override
    {
        Bytes = "BM";
        return true;
    }
};
