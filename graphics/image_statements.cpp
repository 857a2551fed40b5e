// Images between the 2D target and IMAGE objects, and the pixel adjustments of pictures.
#include "graphics/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "errors/errors.h"
#include "objects/objects.h"
#include "state/form1.h"
#include "values/values.h"

namespace {

// The IMAGE object of P1: 29 when the number does not evaluate, 47 out of the table's range;
// existence (51) and the kind (50) are checked where the statement says.
bool Image_Number(TForm1& F, double& X)
{
    if (!Value_Parameter(F, F.P[1], X)) return false;  // 29
    if (!(X >= 0 && X <= F.Objects.Capacity)) return Report_Error(F, 47), false;
    return true;
}

bool Existing_Image(TForm1& F, double X, int32_t& N)
{
    N = Round_To_Int32(X);
    if (!Object_Exists(F, N)) return Report_Error(F, 51), false;  // OBJECT does not exist
    // Only an IMAGE holds a bitmap to copy into or from.
    if (Object_Kind(F, N) != Kind_Image) return Report_Error(F, 50), false;
    return true;
}

bool Coordinates(TForm1& F, int Count, int32_t* C)
{
    for (int I = 0; I < Count; ++I) {
        double X;
        if (!Value_Parameter(F, F.P[static_cast<size_t>(2 + I)], X)) return false;  // 29
        C[I] = Coordinate(X);
    }
    return true;
}

void Adjust_Picture(TForm1& F, TAdjustment Kind)
{
    double X;
    int32_t V, N;
    if (!Object_Number(F, F.P[1], X) || !Adjustment_Value(F, F.P[2], V))
        return;  // 46, 47, 29, 141
    if (!Served_Object(F, X, Kinds({Kind_Picture}), N)) return;  // 51, 50
    TPixels Pixels = F.Canvas_Platform->Pixels(N);
    Adjust_Pixels(Pixels, Kind, V);
    F.Canvas_Platform->Set_Pixels(N, Pixels);
}

}  // namespace

void Execute_2d_Image_Copy(TForm1& F)
{
    double X;
    int32_t Image, C[4], N;
    if (!Image_Number(F, X) || !Existing_Image(F, X, Image) || !Coordinates(F, 4, C) ||
        !Drawing_Target(F, N))
        return;
    F.Canvas_Platform->Copy_To_Image(N, Image, C[0], C[1], C[2], C[3]);
    F.Platform->Process_Messages();
}

void Execute_2d_Image_Paste(TForm1& F)
{
    double X;
    int32_t Image, C[2], N;
    if (!Image_Number(F, X) || !Coordinates(F, 2, C) || !Existing_Image(F, X, Image) ||
        !Drawing_Target(F, N))
        return;
    F.Canvas_Platform->Paste_Image(N, Image, C[0], C[1]);
    F.Platform->Process_Messages();
}

void Execute_Gamma(TForm1& F) { Adjust_Picture(F, TAdjustment::Gamma); }
void Execute_Brightness(TForm1& F) { Adjust_Picture(F, TAdjustment::Brightness); }
void Execute_Contrast(TForm1& F) { Adjust_Picture(F, TAdjustment::Contrast); }

void Adjust_Pixels(TPixels& Pixels, TAdjustment Kind, int32_t V)
{
    // Integer steps throughout; C++ division truncates toward zero as the steps want.
    const int32_t K = V * 256 / 100;
    if (K == 0) return;
    static const std::array<int32_t, 256> Gamma_Table = [] {
        std::array<int32_t, 256> T{};
        for (int I = 0; I < 256; ++I)
            T[static_cast<size_t>(I)] =
                static_cast<int32_t>(std::lround(255.0 * std::sqrt(I / 255.0)));
        return T;
    }();
    for (uint32_t& Pixel : Pixels.Colours) {
        if ((Pixel & 0xFFFFFF) == 0) continue;  // pure black stays
        int32_t C[3] = {static_cast<int32_t>((Pixel >> 16) & 0xFF),
                        static_cast<int32_t>((Pixel >> 8) & 0xFF),
                        static_cast<int32_t>(Pixel & 0xFF)};
        const int32_t Sum = C[0] + C[1] + C[2];
        for (int32_t& Channel : C) {
            switch (Kind) {
            case TAdjustment::Gamma:
                Channel += Gamma_Table[static_cast<size_t>(Sum / 3)] * K / 256;
                break;
            case TAdjustment::Brightness: Channel += (Sum + 2) / 3 * K / 256; break;
            case TAdjustment::Contrast: Channel += (Channel - 127) * K / 256; break;
            }
            Channel = std::clamp(Channel, 0, 255);
        }
        Pixel = static_cast<uint32_t>(C[0] << 16 | C[1] << 8 | C[2]);
    }
}
