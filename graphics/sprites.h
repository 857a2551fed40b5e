// The sprite table and the sprite statements.
#pragma once

#include <cstdint>
#include <vector>

struct TForm1;

// One sprite number. Number equals the entry's own number while the sprite exists.
struct TSprite_Entry {
    int32_t Number = 0;
    int32_t Scene = 0;   // the SCENE2D that was the sprite target at its creation
    int32_t Kind = 0;    // 1 while it exists
    int32_t X = 0, Y = 0;  // its position in the scene
};

struct TSprite_State {
    std::vector<TSprite_Entry> Table = std::vector<TSprite_Entry>(21);  // entry 0 unused
    int32_t Capacity = 20;      // numbers 1 .. Capacity; SPRITE raises it
    bool Create_Visible = true;  // sprites show once they take their first image
};

// The largest sprite number: the table holds an entry for every number up to the highest
// one used, so a number beyond this is refused as out of range.
constexpr int32_t Highest_Sprite_Number = 1000000;

// Deletes every sprite and empties the table (run start, SPRITE_DELETE_ALL keeps the
// capacity).
void Reset_Sprites(TForm1& F);
// Deletes the sprites of scene S (its SCENE2D is being deleted).
void Delete_Scene_Sprites(TForm1& F, int32_t S);

void Execute_Sprite_Target_Is(TForm1& F);  // 46, 47, 51, 50
// The sprite number comes first in the others: 54 when it does not evaluate, 77 outside
// 1 .. capacity, then their values, then 114 when the sprite does not exist.
void Execute_Sprite(TForm1& F);             // 54, 77, 90, 91
void Execute_Sprite_File_Load(TForm1& F);   // 52, 114, 99
void Execute_Sprite_Image_Load(TForm1& F);  // 46, 47 for the IMAGE, 114, 51, 50, 99
void Execute_Sprite_Text(TForm1& F);        // 52, 114
void Execute_Sprite_Position(TForm1& F);    // 29, 29, 114
void Execute_Sprite_X_Position(TForm1& F);
void Execute_Sprite_Y_Position(TForm1& F);
void Execute_Sprite_Scale(TForm1& F);       // 29 and 79 for each factor, 114
void Execute_Sprite_X_Scale(TForm1& F);
void Execute_Sprite_Y_Scale(TForm1& F);
void Execute_Sprite_Show(TForm1& F);
void Execute_Sprite_Hide(TForm1& F);
void Execute_Sprite_Show_All(TForm1& F);
void Execute_Sprite_Hide_All(TForm1& F);
void Execute_Sprite_Delete(TForm1& F);
void Execute_Sprite_Delete_All(TForm1& F);
void Execute_Sprite_Gamma(TForm1& F);       // 29, 141, 114
void Execute_Sprite_Brightness(TForm1& F);
void Execute_Sprite_Contrast(TForm1& F);
void Execute_Sprite_Create_Show(TForm1& F);
void Execute_Sprite_Create_Hide(TForm1& F);
void Execute_Snapshot(TForm1& F);           // 46, 47, 52, 51, 50, 105
