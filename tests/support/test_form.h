// A fresh interpreter state wired to a fake platform, as each unit test needs.
#pragma once

#include <string>

#include "state/form1.h"
#include "host/host.h"
#include "state/state.h"
#include "support/fake_canvas_platform.h"
#include "support/fake_files_platform.h"
#include "support/fake_objects_platform.h"
#include "support/fake_platform.h"
#include "support/fake_sprite_platform.h"

struct TTest_Form {
    TFake_Platform Platform;
    TFake_Files_Platform Files_Platform;
    TFake_Objects_Platform Objects_Platform;
    TFake_Canvas_Platform Canvas_Platform;
    TFake_Sprite_Platform Sprite_Platform;
    TForm1 F;

    ~TTest_Form() { Close_All_Files(F); }

    TTest_Form()
    {
        F.Platform = &Platform;
        F.Files_Platform = &Files_Platform;
        F.Objects_Platform = &Objects_Platform;
        F.Canvas_Platform = &Canvas_Platform;
        F.Sprite_Platform = &Sprite_Platform;
        Form_Create(F);
        Init_Analyseur_De_Ligne(F);
    }

    // Runs a whole program text as an embedded program would run.
    void Run(const std::string& Source)
    {
        F.Source_Lines = Split_Source_Text(Source);
        F.Embedded_Program = true;
        Run_Program(F);
    }
};
