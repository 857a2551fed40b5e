// The queries of surfaces and sprites: the colour components of a pixel, the size of a text,
// and whether a sprite exists and where it is.
#include "graphics/graphics.h"

#include "expressions/function_support.h"
#include "graphics/sprites.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// Surfaces a query reads: the main window, a FORM or a PICTURE.
constexpr TKind_Set Read_Kinds = Kinds({Kind_Form0, Kind_Form, Kind_Picture});

// COLOR_PIXEL_RED (Shift 0), _GREEN (8), _BLUE (16) of (o, x, y). A pixel outside the surface
// has no colour: every component reads 255, as for the invalid colour.
template <int Shift>
bool Pixel_Component(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[0], Read_Kinds, N)) return false;
    const double X = Number_Arg(F, A[1]), Y = Number_Arg(F, A[2]);
    if (!(X >= 0) || !(Y >= 0)) return Fail_Negative(F);
    const int32_t Colour =
        X > 2e9 || Y > 2e9 ? -1
                           : F.Canvas_Platform->Pixel(N, Round_To_Int32(X), Round_To_Int32(Y));
    Put_Integer(R, Colour < 0 ? 255 : (Colour >> Shift) & 0xFF);
    return true;
}

// TEXT_WIDTH and TEXT_HEIGHT of (t, o), in the font of object o.
template <bool Width>
bool Text_Size(TForm1& F, const TArgs& A, std::string& R)
{
    int32_t N;
    if (!Check_Served_Object(F, A[1], Read_Kinds, N)) return false;
    Put_Integer(R, Width ? F.Canvas_Platform->Text_Width(N, A[0])
                         : F.Canvas_Platform->Text_Height(N, A[0]));
    return true;
}

// SPRITE_EXISTS never fails: 1 for an existing sprite, 0 for any other number.
bool Sprite_Exists(TForm1& F, const TArgs& A, std::string& R)
{
    const double X = Number_Arg(F, A[0]);
    const bool In_Table = X >= 0.5 && X < F.Sprites.Capacity + 0.5;
    Put_Integer(R, In_Table && F.Sprites.Table[static_cast<size_t>(Round_To_Int32(X))].Kind == 1);
    return true;
}

// SPRITE_X_POSITION and SPRITE_Y_POSITION: where the sprite's top-left corner is.
template <bool Horizontal>
bool Sprite_Position(TForm1& F, const TArgs& A, std::string& R)
{
    // The range is that of the table, 0 included (no sprite is ever number 0), before rounding.
    const double X = Number_Arg(F, A[0]);
    if (!(X >= 0 && X <= F.Sprites.Capacity)) {
        Set_Expression_Error(F, "SPRITE number out of range", "Num\xE9ro de SPRITE hors limites");
        return false;
    }
    const TSprite_Entry& E = F.Sprites.Table[static_cast<size_t>(Round_To_Int32(X))];
    if (E.Kind != 1) {
        Set_Expression_Error(F, "SPRITE does not exist (not created)",
                             "Le SPRITE n'existe pas (pas cr\xE9\xE9)");
        return false;
    }
    Put_Integer(R, Horizontal ? E.X : E.Y);
    return true;
}

}  // namespace

const std::vector<TFunction_Entry>& Graphics_Functions()
{
    static const std::vector<TFunction_Entry> Rows = {
        {'F', "COLOR_PIXEL_RED", "NNN", 'N', Pixel_Component<0>},
        {'F', "COLOR_PIXEL_GREEN", "NNN", 'N', Pixel_Component<8>},
        {'F', "COLOR_PIXEL_BLUE", "NNN", 'N', Pixel_Component<16>},
        {'F', "TEXT_WIDTH", "TN", 'N', Text_Size<true>},
        {'F', "TEXT_HEIGHT", "TN", 'N', Text_Size<false>},
        {'F', "SPRITE_EXISTS", "N", 'N', Sprite_Exists},
        {'F', "SPRITE_X_POSITION", "N", 'N', Sprite_Position<true>},
        {'F', "SPRITE_Y_POSITION", "N", 'N', Sprite_Position<false>},
    };
    return Rows;
}
