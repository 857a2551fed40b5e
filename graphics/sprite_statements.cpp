// The sprite statements: the sprite table, the sprite target, and each sprite's image,
// position, size, visibility and colours, through TSprite_Platform.
#include "graphics/sprites.h"

#include <algorithm>
#include <cmath>

#include "errors/errors.h"
#include "expressions/expressions.h"
#include "files/files.h"
#include "graphics/graphics.h"
#include "objects/objects.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Reads a sprite number from Text: false after 54 (with the text) or 77. Creation takes
// any number from 1 up to the highest; the other statements 1 .. capacity.
bool Sprite_Number(TForm1& F, const std::string& Text, bool Creating, int32_t& N)
{
    const double X = Evaluate_Numeric(F, Text);
    if (F.Expression_Error) {
        Report_Error(F, 54);  // Not correct expression in SPRITE number
        return false;
    }
    const double Last = Creating ? Highest_Sprite_Number : F.Sprites.Capacity;
    if (!(X >= 0.5 && X < Last + 0.5)) return Report_Error(F, 77), false;  // out of range
    N = Round_To_Int32(X);
    return true;
}

// False after 114 when sprite N does not exist.
bool Existing_Sprite(TForm1& F, int32_t N)
{
    if (F.Sprites.Table[static_cast<size_t>(N)].Kind == 1) return true;
    Report_Error(F, 114);  // SPRITE does not exist (not created)
    return false;
}

// P1 alone: 54, 77, 114.
bool Only_Sprite(TForm1& F, int32_t& N)
{
    return Sprite_Number(F, F.P[1], false, N) && Existing_Sprite(F, N);
}

void Delete_One(TForm1& F, int32_t N)
{
    F.Sprite_Platform->Delete_Sprite(N);
    F.Sprites.Table[static_cast<size_t>(N)] = TSprite_Entry();
    --F.Objects.Sprite_Count;
}

// A scale factor: false after 29 or 79 (not above 0).
bool Factor(TForm1& F, const std::string& Text, double& X)
{
    if (!Value_Parameter(F, Text, X)) return false;
    if (!(X > 0)) return Report_Error(F, 79), false;  // Zero or negative value
    return true;
}

void Scale(TForm1& F, bool Horizontal, bool Vertical)
{
    int32_t N;
    double Fx = 1, Fy = 1;
    if (!Sprite_Number(F, F.P[1], false, N)) return;
    if (Horizontal && !Factor(F, F.P[2], Fx)) return;
    if (Vertical && !Factor(F, F.P[Horizontal ? 3 : 2], Fy)) return;
    if (!Existing_Sprite(F, N)) return;
    F.Sprite_Platform->Scale_Sprite(N, Fx, Fy);
}

void Move(TForm1& F, bool Horizontal, bool Vertical)
{
    int32_t N;
    double X = 0, Y = 0;
    if (!Sprite_Number(F, F.P[1], false, N)) return;
    if (Horizontal && !Value_Parameter(F, F.P[2], X)) return;
    if (Vertical && !Value_Parameter(F, F.P[Horizontal ? 3 : 2], Y)) return;
    if (!Existing_Sprite(F, N)) return;
    TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(N)];
    if (Horizontal) E.X = Coordinate(X);
    if (Vertical) E.Y = Coordinate(Y);
    F.Sprite_Platform->Move_Sprite(N, E.X, E.Y);
}

void Adjust(TForm1& F, TAdjustment Kind)
{
    int32_t N, V;
    if (!Sprite_Number(F, F.P[1], false, N) || !Adjustment_Value(F, F.P[2], V) ||
        !Existing_Sprite(F, N))
        return;  // 54, 77, 29, 141, 114
    TPixels Pixels = F.Sprite_Platform->Sprite_Pixels(N);
    Adjust_Pixels(Pixels, Kind, V);
    F.Sprite_Platform->Set_Sprite_Pixels(N, Pixels);
}

void Show_All(TForm1& F, bool Shown)
{
    for (int32_t I = 1; I <= F.Sprites.Capacity; ++I)
        if (F.Sprites.Table[static_cast<size_t>(I)].Kind == 1) F.Sprite_Platform->Show_Sprite(I, Shown);
}

// The common start of an image statement: the sprite's position goes back to (0, 0).
void Placed_At_Origin(TForm1& F, int32_t N)
{
    TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(N)];
    E.X = 0;
    E.Y = 0;
}

}  // namespace

void Reset_Sprites(TForm1& F)
{
    if (F.Sprite_Platform != nullptr)
        for (int32_t I = 1; I <= F.Sprites.Capacity; ++I)
            if (F.Sprites.Table[static_cast<size_t>(I)].Kind == 1) F.Sprite_Platform->Delete_Sprite(I);
    F.Sprites = TSprite_State();
    F.Objects.Sprite_Count = 0;
}

void Delete_Scene_Sprites(TForm1& F, int32_t S)
{
    for (int32_t I = 1; I <= F.Sprites.Capacity; ++I) {
        const TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(I)];
        if (E.Kind == 1 && E.Scene == S) Delete_One(F, I);
    }
}

void Execute_Sprite_Target_Is(TForm1& F)
{
    int32_t N;
    if (!Check_Served(F, F.P[1], Kinds({Kind_Scene2d}), N)) return;  // 46, 47, 51, 50
    F.Objects.Sprite_Target = N;
}

void Execute_Sprite(TForm1& F)
{
    int32_t N;
    if (!Sprite_Number(F, F.P[1], true, N)) return;  // 54, 77
    TSprite_State& S = F.Sprites;
    if (N > S.Capacity) {
        S.Capacity = N;
        S.Table.resize(static_cast<size_t>(N) + 1);
    }
    if (F.Objects.Kind_Count[Kind_Scene2d] == 0) {
        Report_Error(F, 90);  // No SCENE2D to receive this SPRITE
        return;
    }
    TSprite_Entry& E = S.Table[static_cast<size_t>(N)];
    if (E.Kind == 1) {
        Report_Error(F, 91);  // SPRITE number already defined
        return;
    }
    F.Sprite_Platform->Create_Sprite(N);
    E = TSprite_Entry();
    E.Number = N;
    E.Scene = F.Objects.Sprite_Target;
    E.Kind = 1;
    ++F.Objects.Sprite_Count;
}

void Execute_Sprite_File_Load(TForm1& F)
{
    int32_t N;
    if (!Sprite_Number(F, F.P[1], false, N)) return;  // 54, 77
    const std::string Name = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);  // string expression
        return;
    }
    if (!Existing_Sprite(F, N)) return;  // 114
    // A picture the program carries is found before a file of that name.
    std::string Bytes;
    bool Bundled;
    if (!Content_Bytes(F, Name, Bytes, Bundled)) {
        Report_Error(F, 99);  // Impossible to load the FILE
        return;
    }
    const TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(N)];
    if (!F.Sprite_Platform->Sprite_From_Bytes(N, E.Scene, Bytes, F.Sprites.Create_Visible)) {
        Report_Error(F, 99);
        return;
    }
    Placed_At_Origin(F, N);
}

// SPRITE_IMAGE_LOAD n, m: m must be an existing IMAGE (51, 50).
void Execute_Sprite_Image_Load(TForm1& F)
{
    int32_t N;
    double X;
    if (!Sprite_Number(F, F.P[1], false, N) || !Object_Number(F, F.P[2], X)) return;
    if (!Existing_Sprite(F, N)) return;  // 114
    int32_t M;
    if (!Served_Object(F, X, Kinds({Kind_Image}), M)) return;  // 51, 50
    const TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(N)];
    if (!F.Sprite_Platform->Sprite_From_Image(N, E.Scene, M, F.Sprites.Create_Visible)) {
        Report_Error(F, 99);  // an IMAGE without a bitmap
        return;
    }
    Placed_At_Origin(F, N);
}

void Execute_Sprite_Text(TForm1& F)
{
    int32_t N;
    if (!Sprite_Number(F, F.P[1], false, N)) return;  // 54, 77
    const std::string Text = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);
        return;
    }
    if (!Existing_Sprite(F, N)) return;
    const TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(N)];
    F.Sprite_Platform->Sprite_From_Text(N, E.Scene, Text, F.Sprites.Create_Visible);
    Placed_At_Origin(F, N);
}

void Execute_Sprite_Position(TForm1& F) { Move(F, true, true); }
void Execute_Sprite_X_Position(TForm1& F) { Move(F, true, false); }
void Execute_Sprite_Y_Position(TForm1& F) { Move(F, false, true); }
void Execute_Sprite_Scale(TForm1& F) { Scale(F, true, true); }
void Execute_Sprite_X_Scale(TForm1& F) { Scale(F, true, false); }
void Execute_Sprite_Y_Scale(TForm1& F) { Scale(F, false, true); }

void Execute_Sprite_Show(TForm1& F)
{
    int32_t N;
    if (Only_Sprite(F, N)) F.Sprite_Platform->Show_Sprite(N, true);
}

void Execute_Sprite_Hide(TForm1& F)
{
    int32_t N;
    if (Only_Sprite(F, N)) F.Sprite_Platform->Show_Sprite(N, false);
}

void Execute_Sprite_Show_All(TForm1& F) { Show_All(F, true); }
void Execute_Sprite_Hide_All(TForm1& F) { Show_All(F, false); }

void Execute_Sprite_Delete(TForm1& F)
{
    int32_t N;
    if (Only_Sprite(F, N)) Delete_One(F, N);
}

void Execute_Sprite_Delete_All(TForm1& F)
{
    for (int32_t I = 1; I <= F.Sprites.Capacity; ++I)
        if (F.Sprites.Table[static_cast<size_t>(I)].Kind == 1) Delete_One(F, I);
    F.Objects.Sprite_Count = 0;
}

void Execute_Sprite_Gamma(TForm1& F) { Adjust(F, TAdjustment::Gamma); }
void Execute_Sprite_Brightness(TForm1& F) { Adjust(F, TAdjustment::Brightness); }
void Execute_Sprite_Contrast(TForm1& F) { Adjust(F, TAdjustment::Contrast); }
void Execute_Sprite_Create_Show(TForm1& F) { F.Sprites.Create_Visible = true; }
void Execute_Sprite_Create_Hide(TForm1& F) { F.Sprites.Create_Visible = false; }

// SNAPSHOT s, file: the picture scene s shows now, saved as a bitmap file whole.
void Execute_Snapshot(TForm1& F)
{
    double X;
    if (!Object_Number(F, F.P[1], X)) return;  // 46, 47
    const std::string Name = Evaluate_String(F, F.P[2]);
    if (F.Expression_Error) {
        Report_Error(F, 52);
        return;
    }
    int32_t S;
    if (!Served_Object(F, X, Kinds({Kind_Scene2d}), S)) return;  // 51, 50
    std::string Bytes, Why;
    if (!F.Sprite_Platform->Scene_Picture(S, Bytes) ||
        !Replace_File(Host_File_Name(Name), Bytes, Why))
        Report_Error(F, 105);  // Impossible to save to the FILE
}
