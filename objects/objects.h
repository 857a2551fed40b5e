// GUI objects: the object table and the designations. Only the main window (object 0,
// FORM0) exists so far; creation commands arrive with the object kinds.
#pragma once

#include <cstdint>

struct TForm1;

// Kind codes of objects (visible to programs through OBJECT_TYPE).
enum : int32_t {
    Object_Kind_Form0 = 0,
    Object_Kind_Form = 1,
};

// The designations and counts that statements and system variables read.
struct TObject_State {
    int32_t Object_Count = 0;        // created objects in existence (FORM0 not counted)
    int32_t Command_Target = 0;      // receives new objects
    int32_t Target_2D = 0;           // drawing target
    int32_t Input_Source = 0;        // INPUT source number
    int32_t Input_Source_Kind = 0;   // its kind
    int32_t Target_3D = 0;           // 3D scene target
    int32_t Sprite_Target = 0;       // 2D scene target
    int32_t Sprite_Count = 0;        // sprites in existence
    int32_t Object3D_Count = 0;      // 3D objects in existence
    bool Create_Visible = true;      // new controls appear at once
};

// Resets the object table and designations for a new run, keeping FORM0.
void Reset_Objects(TForm1& F);
